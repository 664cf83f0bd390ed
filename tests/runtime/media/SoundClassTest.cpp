/*
 * Tests defining sound classes from WAV files in an application domain. make creates a new Sound
 * for each call, and all Sounds of one class share a single decoded SoundData at the mixer's rate.
 * An unknown name gives null. A missing or invalid file throws SoundFileError naming the path and
 * leaves the class undefined.
 */
#include <gtest/gtest.h>

#include "runtime/media/Sound.h"
#include "runtime/media/SoundClass.h"
#include "runtime/media/SoundFileError.h"
#include "runtime/media/WavBuilder.h"
#include "runtime/system/ApplicationDomain.h"

namespace {

using namespace wavtest;

TEST(SoundClassTest, MakesSoundsByClassNameSharingOneDecoding) {
    TempDir dir;
    auto mixer = std::make_shared<rt::Mixer>(22050);
    rt::ApplicationDomain domain;
    // 2205 frames at 11025 Hz last 200 ms and are decoded at the mixer's 22050 Hz.
    rt::SoundClass::define(domain, "TitleBgm", dir.write("title.wav", constantWav({.rate = 11025}, 2205, 0.5)), mixer);
    // 8-bit at the default 44100 Hz: 882 frames last 20 ms.
    rt::SoundClass::define(domain, "FireSnd1", dir.write("fire.wav", constantWav({.bits = 8}, 882, 0.5)), mixer);

    auto a = std::dynamic_pointer_cast<rt::Sound>(domain.make("TitleBgm"));
    auto b = std::dynamic_pointer_cast<rt::Sound>(domain.make("TitleBgm"));
    auto fire = std::dynamic_pointer_cast<rt::Sound>(domain.make("FireSnd1"));
    ASSERT_TRUE(a && b && fire);
    EXPECT_NE(a, b);
    // Two distinct Sound objects point at the same decoded data.
    EXPECT_EQ(a->data(), b->data());
    EXPECT_EQ(a->className(), "TitleBgm");
    EXPECT_DOUBLE_EQ(a->length(), 200);
    EXPECT_DOUBLE_EQ(fire->length(), 20);
    EXPECT_EQ(a->data()->sampleRate(), 22050);

    EXPECT_TRUE(domain.isInstance(a.get(), "TitleBgm"));
    EXPECT_FALSE(domain.isInstance(fire.get(), "TitleBgm"));
    EXPECT_EQ(domain.make("BossBgm1"), nullptr);

    a->play();
    ASSERT_EQ(mixer->playLog().size(), 1u);
    EXPECT_EQ(mixer->playLog()[0].sound, "TitleBgm");
}

TEST(SoundClassTest, AMissingOrBadFileIsReportedAndLeavesTheNameUndefined) {
    TempDir dir;
    rt::ApplicationDomain domain;
    auto mixer = std::make_shared<rt::Mixer>();
    const std::string missing = dir.pathOf("missing.wav");
    // A file holding only the four bytes RIFF, too short to decode.
    const std::string bad = dir.write("bad.wav", {'R', 'I', 'F', 'F'});
    for (const std::string& path : {missing, bad}) {
        try {
            rt::SoundClass::define(domain, "LvBgm1", path, mixer);
            ADD_FAILURE() << path << ": no error";
        } catch (const rt::SoundFileError& e) {
            EXPECT_EQ(e.file(), path);
        }
        EXPECT_FALSE(domain.hasDefinition("LvBgm1"));
    }
}

}  // namespace

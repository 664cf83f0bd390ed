/*
 * Builds SndAsset registries from XML lists written to a temporary file and resolved against a
 * private ApplicationDomain. Three names in that domain are sound classes and GMask is a sprite
 * class. Each Sound made is kept in made in creation order, so tests can tell which instance a
 * registry kept. The tests cover the num limit, duplicates, missing classes and unreadable lists,
 * and the shipped registry is checked separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/SndAsset.h"
#include "game/media/SoundEngine.h"
#include "runtime/content/SoundLibrary.h"
#include "runtime/core/XmlDocument.h"
#include "runtime/display/Sprite.h"
#include "runtime/media/WavBuilder.h"

namespace {

using game::SndAsset;

// Sound classes in a domain of their own; every instance made is kept, in order.
class SndAssetTest : public ::testing::Test {
protected:
    SndAssetTest() {
        for (const char* name : {"TitleBgm", "FireSnd1", "PlrHurt"}) defineSound(name);
        // A class that exists but is no sound, for the test that names it.
        domain.defineClass<rt::Sprite>("GMask");
    }

    void defineSound(const std::string& name) {
        auto make = [this, name] {
            made.push_back(std::make_shared<rt::Sound>(name, data, mixer));
            return made.back();
        };
        // The second function answers whether an object is of the class: true only for rt::Sound
        // objects.
        domain.define(name, rt::ClassDefinition{make, [](const rt::Object& o) {
                                                    return dynamic_cast<const rt::Sound*>(&o) != nullptr;
                                                }});
    }

    SndAsset registryOf(const std::string& list) {
        return SndAsset(dir.write("sounds.xml", wavtest::Bytes(list.begin(), list.end())), &domain);
    }

    // Every instance shares one mixer, so its play log shows playback from any of them.
    std::shared_ptr<rt::Mixer> mixer = std::make_shared<rt::Mixer>(1000);
    std::shared_ptr<const rt::SoundData> data =
        std::make_shared<rt::SoundData>(1000, std::vector<float>(200, 0.5f));
    rt::ApplicationDomain domain;
    std::vector<rt::SoundPtr> made;
    wavtest::TempDir dir;
};

TEST_F(SndAssetTest, OnlyTheFirstNumEntriesAreRegisteredOnceEach) {
    const SndAsset registry = registryOf(
        "<sounds><num>3</num><cls>TitleBgm</cls><cls> FireSnd1\n</cls><cls>TitleBgm</cls><cls>PlrHurt</cls></sounds>");
    EXPECT_EQ(registry.snd().size(), 2u);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(registry.snd("FireSnd1"), made[1]);
    EXPECT_EQ(registry.snd("TitleBgm"), made[2]);  // the later entry's instance
    EXPECT_EQ(registry.snd("PlrHurt"), nullptr);   // not within num
}

TEST_F(SndAssetTest, ANameWithoutASoundClassIsListedAsNullAndPlaysNothing) {
    const SndAsset registry =
        registryOf("<sounds><num>3</num><cls>NoSuchSnd</cls><cls>GMask</cls><cls>PlrHurt</cls></sounds>");
    EXPECT_EQ(registry.snd().count("NoSuchSnd"), 1u);
    EXPECT_EQ(registry.snd("NoSuchSnd"), nullptr);
    EXPECT_EQ(registry.snd("GMask"), nullptr);  // a class, but no sound
    EXPECT_NE(registry.snd("PlrHurt"), nullptr);

    game::SoundEngine engine;
    // Neither a null registry entry nor a name missing from the registry plays anything.
    engine.mp3SinglePlay(registry.snd("NoSuchSnd"), 0.4);
    engine.fastLoopPlay(registry.snd("ManDieSnd5"), 100);
    EXPECT_TRUE(mixer->playLog().empty());
}

TEST_F(SndAssetTest, ACountBeyondTheEntriesOrNotANumberReadsWhatThereIs) {
    // A num beyond the entries reads the one entry there is; a num that is not a number, or no num
    // at all, reads none.
    EXPECT_EQ(registryOf("<sounds><num>40</num><cls>PlrHurt</cls></sounds>").snd().size(), 1u);
    EXPECT_TRUE(registryOf("<sounds><num>many</num><cls>PlrHurt</cls></sounds>").snd().empty());
    EXPECT_TRUE(registryOf("<sounds><cls>PlrHurt</cls></sounds>").snd().empty());
}

TEST_F(SndAssetTest, AListThatCannotBeReadIsAnErrorNamingIt) {
    // A truncated list and a missing file both throw XmlError.
    EXPECT_THROW(registryOf("<sounds><num>1</num>"), rt::XmlError);
    EXPECT_THROW(SndAsset(dir.pathOf("missing.xml"), &domain), rt::XmlError);
}

TEST(SndAssetShippedTest, TheRegistryOfTheRunHoldsEveryShippedSound) {
    rt::SoundLibrary::loadShipped();
    SndAsset& registry = SndAsset::ins();
    // ins returns the same registry on each call.
    EXPECT_EQ(&registry, &SndAsset::ins());
    EXPECT_EQ(registry.snd().size(), 31u);
    for (const auto& [name, sound] : registry.snd()) {
        ASSERT_NE(sound, nullptr) << name;
        // Each shipped entry is an instance of the class named by its key.
        EXPECT_EQ(sound->className(), name);
    }
}

}  // namespace

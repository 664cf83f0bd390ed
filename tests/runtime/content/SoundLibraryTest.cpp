/*
 * Tests rt::SoundLibrary::load, which reads an sndInfo XML list, a num count followed by cls
 * names, and for the first num names defines a class in an ApplicationDomain backed by the .wav
 * file of that name in a directory, played through the given mixer. Helpers write the list and
 * constant-level WAV files into a TempDir, and lengthOf makes a named class and reads its Sound
 * length. A missing or unreadable sound file is traced and gives no instance while the other names
 * still load; a list that cannot be read throws XmlError naming its path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/content/SoundLibrary.h"
#include "runtime/core/TraceCapture.h"
#include "runtime/core/XmlDocument.h"
#include "runtime/media/Sound.h"
#include "runtime/media/WavBuilder.h"
#include "runtime/system/ApplicationDomain.h"

namespace {

using namespace wavtest;

// num is taken as text so that counts which are not numbers can be written into the list.
std::string soundList(const std::string& num, const std::vector<std::string>& names) {
    std::string xml = "<sndInfo><num>" + num + "</num>";
    for (const std::string& name : names) xml += "<cls>" + name + "</cls>";
    return xml + "</sndInfo>";
}

std::string writeList(const TempDir& dir, const std::string& xml) {
    return dir.write("sounds.xml", Bytes(xml.begin(), xml.end()));
}

double lengthOf(const rt::ApplicationDomain& domain, const std::string& name) {
    auto sound = std::dynamic_pointer_cast<rt::Sound>(domain.make(name));
    // -1 marks a name that did not make a Sound.
    return sound ? sound->length() : -1;
}

class SoundLibraryTest : public ::testing::Test {
protected:
    void writeSound(const std::string& name, std::size_t frames) {
        // Writes frames of a constant 0.25 level; the expectations put 4410 frames at a length of
        // 100 and 441 at a length of 10.
        dir.write(name + ".wav", constantWav({}, frames, 0.25));
    }

    TempDir dir;
    rt::ApplicationDomain domain;
    std::shared_ptr<rt::Mixer> mixer = std::make_shared<rt::Mixer>();
};

TEST_F(SoundLibraryTest, DefinesTheFirstNumListedClassesFromTheirFiles) {
    writeSound("TitleBgm", 4410);
    writeSound("FireSnd1", 441);
    writeSound("ManDieSnd5", 441);
    // num 2 limits loading to the first two names; the newlines and spaces around FireSnd1 are
    // trimmed, so its file is still found, and ManDieSnd5 is never defined.
    rt::SoundLibrary::load(writeList(dir, soundList("2", {"TitleBgm", "\n  FireSnd1 ", "ManDieSnd5"})), dir.pathOf(""),
                           domain, mixer);

    EXPECT_DOUBLE_EQ(lengthOf(domain, "TitleBgm"), 100);
    EXPECT_DOUBLE_EQ(lengthOf(domain, "FireSnd1"), 10);
    EXPECT_FALSE(domain.hasDefinition("ManDieSnd5"));
}

TEST_F(SoundLibraryTest, ReadsOnlyTheEntriesThereAreAndNothingForABadCount) {
    writeSound("LvBgm1", 441);
    writeSound("LvBgm4", 441);
    // A count larger than the list loads every listed name; a count that is not a number, or is
    // negative, loads none.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"40", {"LvBgm1", "LvBgm4"}},  // more than listed: the listed ones
        {"x", {}},                     // no number: none
        {"-3", {}},
    };
    for (const auto& [num, defined] : cases) {
        // A new domain for each case, so definitions from one case do not carry into the next.
        rt::ApplicationDomain fresh;
        rt::SoundLibrary::load(writeList(dir, soundList(num, {"LvBgm1", "LvBgm4"})), dir.pathOf(""), fresh, mixer);
        for (const char* name : {"LvBgm1", "LvBgm4"}) {
            const bool expected = std::find(defined.begin(), defined.end(), name) != defined.end();
            EXPECT_EQ(fresh.hasDefinition(name), expected) << "num " << num << ", " << name;
        }
    }
}

TEST_F(SoundLibraryTest, AMissingOrBadFileIsTracedAndPlaysAsSilenceWhileTheRestLoad) {
    writeSound("Boom1Snd", 441);
    // A file that starts as RIFF but stops after six bytes, so reading it fails.
    dir.write("Boom2Snd.wav", {'R', 'I', 'F', 'F', 0, 0});
    TraceCapture trace;
    rt::SoundLibrary::load(writeList(dir, soundList("3", {"BossBgm1", "Boom2Snd", "Boom1Snd"})), dir.pathOf(""),
                           domain, mixer);

    EXPECT_EQ(domain.make("BossBgm1"), nullptr);
    EXPECT_EQ(domain.make("Boom2Snd"), nullptr);
    EXPECT_TRUE(domain.hasDefinition("Boom1Snd"));
    // Exactly two trace lines, in list order: the missing BossBgm1 with the path it looked for,
    // then the unreadable Boom2Snd.
    ASSERT_EQ(trace.lines.size(), 2u);
    EXPECT_NE(trace.lines[0].find("BossBgm1"), std::string::npos) << trace.lines[0];
    EXPECT_NE(trace.lines[0].find(dir.pathOf("BossBgm1.wav")), std::string::npos) << trace.lines[0];
    EXPECT_NE(trace.lines[1].find("Boom2Snd"), std::string::npos) << trace.lines[1];
}

// A name from the list reaches the message escaped, in the name and in the
// file it names, where it would otherwise drive the terminal that shows it.
TEST_F(SoundLibraryTest, ANameWithControlBytesIsShownEscaped) {
    TraceCapture trace;
    rt::SoundLibrary::load(writeList(dir, soundList("1", {"Boom\x1B[2JSnd"})), dir.pathOf(""), domain, mixer);
    ASSERT_EQ(trace.lines.size(), 1u);
    const std::string& line = trace.lines[0];
    // The ESC byte is written as the four characters \x1B, both in the class name and in the .wav
    // path built from it.
    EXPECT_NE(line.find("sound \"Boom\\x1B[2JSnd\" plays as silence: \"" + dir.pathOf("Boom\\x1B[2JSnd.wav\": ")),
              std::string::npos)
        << line;
    EXPECT_EQ(line.find('\x1B'), std::string::npos) << line;
}

TEST_F(SoundLibraryTest, AListThatCannotBeReadIsAnErrorNamingIt) {
    const std::string missing = dir.pathOf("nowhere.xml");
    const std::string broken = dir.write("broken.xml", {'<', 'a', '>'});
    // A file that is absent and a file holding an unclosed element both throw XmlError, and the
    // message contains the list's path.
    for (const std::string& path : {missing, broken}) {
        try {
            rt::SoundLibrary::load(path, dir.pathOf(""), domain, mixer);
            ADD_FAILURE() << path << ": no error";
        } catch (const rt::XmlError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

}  // namespace

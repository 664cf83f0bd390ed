/*
 * Checks the sound list in the content directory and the generated WAV files against the table of
 * sounds the game plays. gameSounds gives each sound's name and, for music only, the point a loop
 * restarts from. decoded reads each file once at the mixer's default rate and caches either the
 * data or the error text for all tests to share. The tests check that the list names each sound
 * once, that each file decodes with a length fit for an effect or a loop, that levels are neither
 * silent, clipped nor off centre, and that music is at rest where it loops and ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/content/ContentPaths.h"
#include "runtime/core/XmlDocument.h"
#include "runtime/media/Mixer.h"
#include "runtime/media/SoundFileError.h"
#include "runtime/media/WavReader.h"

// The shipped sound list and the generated sounds: every sound the game
// plays, decodable, of a length fit for its use, and at a sane level.
namespace {

// An effect must be shorter than this many milliseconds.
constexpr double kEffectMaxMs = 3000;
// The player starts a new copy of a track at its restart point this long
// before the running copy ends.
constexpr double kLoopOverlapMs = 50;
// A copy starting or ending further than this from rest would click.
constexpr double kEdgeMs = 0.25;

struct GameSound {
    const char* name;
    // An empty value marks the sound as an effect held to kEffectMaxMs.
    std::optional<double> restartMs;  // music only
};

const std::vector<GameSound>& gameSounds() {
    // Built once on first call and returned by reference.
    static const std::vector<GameSound> sounds = {
        {"TitleBgm", 50},     {"LvBgm1", 3700},   {"LvBgm4", 100},       {"BossBgm1", 8000},
        {"BossBgm2", 11500},  {"Boom1Snd", {}},   {"Boom2Snd", {}},      {"BoomSnd3", {}},
        {"BossDieSnd1", {}},  {"BossLaughSnd", {}}, {"BossYellSnd", {}}, {"BoxBreakSnd", {}},
        {"DefendSnd", {}},    {"ElecSnd", {}},    {"FireGunSnd", {}},    {"FireShellSnd", {}},
        {"FireSnd1", {}},     {"FireSnd2", {}},   {"FireSnd3", {}},      {"GetBltSnd", {}},
        {"GetItemSnd", {}},   {"LazerSnd", {}},   {"ManDieSnd1", {}},    {"ManDieSnd2", {}},
        {"ManDieSnd3", {}},   {"ManDieSnd4", {}}, {"ManDieSnd5", {}},    {"NoBulletSnd", {}},
        {"PlrHurt", {}},      {"ShootSnd1", {}},  {"ShotGunSnd", {}},
    };
    return sounds;
}

std::string soundPath(const std::string& name) {
    return (std::filesystem::path(rt::ContentPaths::generatedDir()) / "sounds" / (name + ".wav")).string();
}

struct Decoded {
    std::optional<rt::SoundData> data;
    std::string error;
};

// Decoded once for all the tests.
const Decoded& decoded(const std::string& name) {
    // Static, so each file is read at most once per run, whichever test asks first; std::map nodes
    // do not move, so references already returned stay valid as names are added.
    static std::map<std::string, Decoded> cache;
    auto found = cache.find(name);
    if (found != cache.end()) return found->second;
    Decoded result;
    try {
        // Decoded at the mixer's default sample rate, so lengths and frame positions match the
        // rate the game mixes at.
        result.data = rt::WavReader::readFile(soundPath(name), rt::Mixer::kDefaultSampleRate);
    } catch (const rt::SoundFileError& e) {
        // Only SoundFileError is caught; the data stays empty and the message is kept for the
        // failure report.
        result.error = e.what();
    }
    return cache.emplace(name, std::move(result)).first->second;
}

struct Levels {
    double peak = 0;
    double mean = 0;
    double clippedFraction = 0;
};

Levels levelsOf(const rt::SoundData& data) {
    // Peak is the largest absolute sample, mean the average signed sample, and clippedFraction the
    // share of samples at 0.999 or beyond in either direction.
    Levels levels;
    std::size_t clipped = 0;
    for (float s : data.samples()) {
        levels.peak = std::max(levels.peak, static_cast<double>(std::fabs(s)));
        levels.mean += s;
        if (std::fabs(s) >= 0.999f) ++clipped;
    }
    // At least 1, so an empty sound gives zeros rather than a division by zero.
    const auto count = static_cast<double>(std::max<std::size_t>(1, data.samples().size()));
    levels.mean /= count;
    levels.clippedFraction = static_cast<double>(clipped) / count;
    return levels;
}

// The largest level from fromMs up to toMs.
double peakBetween(const rt::SoundData& data, double fromMs, double toMs) {
    // Converts milliseconds to a frame index, rounded and capped at the sound's length; at a rate
    // of 44100, 0.25 ms gives 11.025, rounded to 11.
    const auto frameAt = [&](double ms) {
        return std::min(data.frames(), static_cast<std::size_t>(std::lround(ms * data.sampleRate() / 1000.0)));
    };
    double level = 0;
    for (std::size_t i = frameAt(fromMs); i < frameAt(toMs); ++i)
        level = std::max(level, static_cast<double>(std::fabs(data.samples()[2 * i])));
    return level;
}

TEST(SoundContentTest, TheSoundListNamesEveryGameSoundOnce) {
    const rt::XmlNode root =
        rt::XmlDocument::loadFile((std::filesystem::path(rt::ContentPaths::contentDir()) / "sounds.xml").string()).root();
    // A multiset, so a name listed twice counts 2 and fails the once check.
    std::multiset<std::string> listed;
    for (const rt::XmlNode& cls : root.children("cls")) listed.insert(cls.text());

    EXPECT_EQ(listed.size(), gameSounds().size());
    EXPECT_EQ(root["num"].toInt(), static_cast<int>(listed.size())) << "num does not count the cls entries";
    for (const GameSound& sound : gameSounds()) {
        EXPECT_EQ(listed.count(sound.name), 1u) << "the sound list should name " << sound.name << " once";
        // Erasing by value removes every copy, so the names left afterwards are ones the table
        // does not know.
        listed.erase(sound.name);
    }
    for (const std::string& name : listed) ADD_FAILURE() << "the sound list names an unknown sound " << name;
}

TEST(SoundContentTest, EverySoundDecodesWithALengthFitForItsUse) {
    for (const GameSound& sound : gameSounds()) {
        const auto& [data, error] = decoded(sound.name);
        if (!data) {
            ADD_FAILURE() << "generated sound " << sound.name << " is missing or unreadable: " << error;
            continue;
        }
        if (sound.restartMs)
            EXPECT_GT(data->lengthMs(), *sound.restartMs + kLoopOverlapMs)
                << sound.name << " must run past its restart point by the loop overlap";
        else
            EXPECT_LT(data->lengthMs(), kEffectMaxMs) << sound.name << " is too long for an effect";
    }
}

TEST(SoundContentTest, NoSoundIsSilentClippedOrOffCentre) {
    for (const GameSound& sound : gameSounds()) {
        const auto& data = decoded(sound.name).data;
        if (!data) continue;  // reported by the decoding test
        const Levels levels = levelsOf(*data);
        EXPECT_GT(levels.peak, 0.1) << sound.name << " is silent or nearly";
        EXPECT_LT(levels.clippedFraction, 0.001) << sound.name << " is clipped";
        EXPECT_LT(std::fabs(levels.mean), 0.01) << sound.name << " is off centre";
    }
}

TEST(SoundContentTest, MusicLoopsFromRestAtItsRestartPointAndEndsAtRest) {
    for (const GameSound& sound : gameSounds()) {
        const auto& data = decoded(sound.name).data;
        if (!sound.restartMs || !data) continue;
        const double restart = *sound.restartMs;
        // The first quarter millisecond after the restart point must stay under 0.01, and so must
        // the file's last quarter millisecond, since a copy starts or ends there.
        EXPECT_LT(peakBetween(*data, restart, restart + kEdgeMs), 0.01) << sound.name << " clicks where it restarts";
        EXPECT_LT(peakBetween(*data, data->lengthMs() - kEdgeMs, data->lengthMs()), 0.01)
            << sound.name << " clicks where it ends";
        // The first half second after the restart must rise above 0.1, so the loop does not
        // restart on a silent stretch.
        EXPECT_GT(peakBetween(*data, restart, restart + 500), 0.1) << sound.name << " loops on silence";
    }
}

}  // namespace

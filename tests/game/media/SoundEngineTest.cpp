/*
 * Checks SoundEngine on a mixer of its own, with the runtime's clock advancing the mixer by 10 ms
 * a tick. fastLoopPlay starts music at 50 ms and starts a new copy from the restart point once a
 * copy passes 50 ms before its end, letting the old copy sound on. mp3SinglePlay plays effects,
 * and singlePlay uses one channel. The volume tests pull the mixer's output each tick and record
 * its peak.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/media/SoundEngine.h"
#include "runtime/platform/Runtime.h"

namespace {

using game::SoundEngine;

constexpr int kRate = 1000;  // one frame a millisecond

// A fresh engine on a mixer of its own, ticked at 100 frames a second (10 ms).
class SoundEngineTest : public ::testing::Test {
protected:
    SoundEngineTest() {
        runtime.stage()->setFrameRate(100);
        runtime.setClockHook([this](double ms) { mixer->advance(ms); });
    }

    rt::SoundPtr sound(const std::string& name, double lengthMs, float level = 0.25f) {
        // Two samples a frame, so a sound lasts lengthMs frames, that is lengthMs milliseconds at
        // kRate.
        std::vector<float> samples(static_cast<std::size_t>(lengthMs) * 2, level);
        return std::make_shared<rt::Sound>(name, std::make_shared<rt::SoundData>(kRate, std::move(samples)), mixer);
    }

    void ticks(int n) {
        for (int k = 0; k < n; ++k) runtime.tick();
    }

    // Plays as "name@startMs" with the tick they were started on.
    std::vector<std::string> plays() const {
        std::vector<std::string> out;
        for (const auto& p : mixer->playLog())
            out.push_back(p.sound + "@" + std::to_string(static_cast<int>(p.startMs)) + " tick " +
                          std::to_string(p.tick));
        return out;
    }

    std::shared_ptr<rt::Mixer> mixer = std::make_shared<rt::Mixer>(kRate);
    rt::Runtime runtime;
    std::shared_ptr<SoundEngine> engine = std::make_shared<SoundEngine>();
};

// Copy one starts at 50 ms; each copy's position passes 950 ms (length - 50)
// after 91 ticks of 10 ms from 50, then 66 ticks from 300.
TEST_F(SoundEngineTest, MusicStartsAt50AndLoopsFromItsRestartPointWhileTheOldCopyPlaysOut) {
    engine->fastLoopPlay(sound("LvBgm1", 1000), 300);
    ticks(90);
    EXPECT_EQ(plays(), (std::vector<std::string>{"LvBgm1@50 tick 0"}));
    ticks(1);
    EXPECT_EQ(plays(), (std::vector<std::string>{"LvBgm1@50 tick 0", "LvBgm1@300 tick 91"}));
    EXPECT_EQ(mixer->activeVoices(), 2u);  // the old copy sounds on to its end
    ticks(4);
    EXPECT_EQ(mixer->activeVoices(), 1u);
    ticks(62);
    EXPECT_EQ(plays().back(), "LvBgm1@300 tick 157");
    EXPECT_EQ(plays().size(), 3u);
}

TEST_F(SoundEngineTest, TheRunningTrackKeepsPlayingAndAnotherTrackReplacesItAtOnce) {
    rt::SoundPtr level = sound("LvBgm1", 1000);
    engine->fastLoopPlay(level, 300);
    ticks(10);
    // Asking again for the track already playing changes nothing, not even its restart point: it
    // still loops from 300. A null track is ignored.
    engine->fastLoopPlay(level, 900);
    engine->fastLoopPlay(nullptr, 100);
    ticks(81);
    EXPECT_EQ(plays(), (std::vector<std::string>{"LvBgm1@50 tick 0", "LvBgm1@300 tick 91"}));

    // A different track starts at once from 50 on the current tick and stops the level's current
    // copy.
    engine->fastLoopPlay(sound("BossBgm1", 2000), 800);
    EXPECT_EQ(plays().back(), "BossBgm1@50 tick 91");
    ticks(5);
    EXPECT_EQ(mixer->activeVoices(), 1u);  // the level copy was stopped; only the forgotten tail played out
    ticks(186);
    EXPECT_EQ(plays().back(), "BossBgm1@800 tick 282");  // 50 + 1910 > 1950
}

TEST_F(SoundEngineTest, AnEffectAskedForAgainCutsOffItsEarlierPlayButNotOtherEffects) {
    rt::SoundPtr fire = sound("FireSnd1", 500);
    engine->mp3SinglePlay(fire, 0.5);
    // Replaying the same effect stops its earlier play. A different effect adds a voice, and a
    // null one plays nothing. The default volume is 1.
    engine->mp3SinglePlay(fire, 0.5);
    EXPECT_EQ(mixer->activeVoices(), 1u);
    engine->mp3SinglePlay(sound("PlrHurt", 500));
    engine->mp3SinglePlay(nullptr, 0.7);
    EXPECT_EQ(mixer->activeVoices(), 2u);
    std::vector<double> volumes;
    for (const auto& p : mixer->playLog()) volumes.push_back(p.volume);
    EXPECT_EQ(volumes, (std::vector<double>{0.5, 0.5, 1}));
}

TEST_F(SoundEngineTest, SinglePlayRestartsItsOneChannelFrom50AtTheMusicVolume) {
    engine->setVol(0.5);
    engine->singlePlay(sound("DefendSnd", 500));
    engine->singlePlay(sound("ManDieSnd5", 500));
    EXPECT_EQ(mixer->activeVoices(), 1u);
    // A null sound stops the one channel's current play.
    engine->singlePlay(nullptr);
    EXPECT_EQ(mixer->activeVoices(), 0u);
    ASSERT_EQ(mixer->playLog().size(), 2u);
    EXPECT_EQ(mixer->playLog()[1].startMs, 50);
    EXPECT_EQ(mixer->playLog()[1].volume, 0.5);
}

TEST_F(SoundEngineTest, StopAllSilencesEverythingAndEndsTheLoopCheck) {
    rt::SoundPtr title = sound("TitleBgm", 1000);
    engine->fastLoopPlay(title, 50);
    engine->mp3SinglePlay(sound("ElecSnd", 500), 0.6);
    engine->stopAll();
    EXPECT_EQ(mixer->activeVoices(), 0u);
    ticks(100);
    // No loop restart in 1000 ms shows that the loop check ended. Playing the same title again
    // starts anew, because the engine no longer holds it.
    EXPECT_EQ(plays().size(), 2u);
    engine->fastLoopPlay(title, 50);  // the track was forgotten
    EXPECT_EQ(plays().size(), 3u);
}

// The mixer's output per tick, pulled as an audio device would.
class SoundEngineVolumeTest : public SoundEngineTest {
protected:
    SoundEngineVolumeTest() {
        runtime.setClockHook([this](double ms) {
            // Two floats a frame, so ms frames of output are pulled each tick and their largest
            // absolute sample is kept.
            std::vector<float> out(static_cast<std::size_t>(ms) * 2);
            mixer->pull(out.data(), out.size() / 2);
            peak = 0;
            for (float s : out) peak = std::max(peak, std::abs(s));
        });
    }

    float peakOfNextTick() {
        runtime.tick();
        return peak;
    }

    float peak = 0;
};

TEST_F(SoundEngineVolumeTest, SetVolAppliesToTheMusicAtOnceAndEffectsKeepTheirOwnVolume) {
    EXPECT_EQ(engine->getVol(), 1);
    engine->fastLoopPlay(sound("LvBgm1", 1000, 0.25f), 300);
    EXPECT_FLOAT_EQ(peakOfNextTick(), 0.25f);

    engine->setVol(0);
    EXPECT_EQ(engine->getVol(), 0);
    float loudest = 0;
    for (int k = 0; k < 100; ++k) loudest = std::max(loudest, peakOfNextTick());  // across a loop restart
    EXPECT_EQ(loudest, 0);
    // A second play in the log shows the loop restarted during the 100 silent ticks, and the new
    // copy was silent as well.
    EXPECT_EQ(mixer->playLog().size(), 2u);

    engine->mp3SinglePlay(sound("Boom1Snd", 30, 0.5f), 0.8);
    // The effect's 0.5 samples at volume 0.8 give 0.4, unaffected by the music volume of 0.
    EXPECT_FLOAT_EQ(peakOfNextTick(), 0.4f);
    engine->fastLoopPlay(sound("BossBgm1", 1000, 0.25f), 800);
    ticks(5);
    // A new track started while the volume is 0 is silent too. By then the 30 ms effect has ended.
    EXPECT_EQ(peakOfNextTick(), 0);

    engine->setVol(1);
    EXPECT_FLOAT_EQ(peakOfNextTick(), 0.25f);
}

TEST_F(SoundEngineVolumeTest, ChangeBgmVolWaitsForTheNextRestart) {
    engine->fastLoopPlay(sound("LvBgm4", 200, 0.5f), 100);
    engine->changeBgmVol(0.5);
    EXPECT_FLOAT_EQ(peakOfNextTick(), 0.5f);
    // The track restarts once it passes 150 ms, reached on tick 11. The new copy plays at half
    // volume, 0.25, over the old copy's last 40 ms at 0.5, giving a peak of 0.75 until the tail
    // ends.
    ticks(10);  // past 150 ms: a copy at the new volume starts under the old one's tail
    EXPECT_FLOAT_EQ(peakOfNextTick(), 0.75f);
    ticks(3);
    EXPECT_FLOAT_EQ(peakOfNextTick(), 0.25f);
}

}  // namespace

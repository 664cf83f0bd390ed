/*
 * Tests how a channel's position follows mixer ticks: it starts at the clamped offset, stops at
 * the sound's length, loops back to the start offset, freezes on stop and matches the audio
 * pulled. A play on a full mixer still returns a channel that runs silently on the same timeline,
 * and a default channel accepts every call. tone builds constant stereo data of a given length in
 * milliseconds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/media/Mixer.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundChannel.h"

namespace {

std::shared_ptr<const rt::SoundData> tone(int rate, double ms, float value = 0.5f) {
    // ms * rate / 1000 rounded to the nearest whole frame, so 1000 ms at 1000 Hz is 1000 frames.
    auto frames = static_cast<std::size_t>(std::llround(ms * rate / 1000));
    return std::make_shared<const rt::SoundData>(rate, std::vector<float>(2 * frames, value));
}

// A mixer at one frame a millisecond, and a sound of one second on it.
struct SoundChannelTest : testing::Test {
    std::shared_ptr<rt::Mixer> mixer = std::make_shared<rt::Mixer>(1000, 2);
    rt::Sound sound{"Beep", tone(1000, 1000), mixer};

    // Takes every voice, so the next play gets none.
    void fillMixer() {
        // ASSERT inside a helper returns only from the helper, so the calling test goes on after a
        // failure here.
        for (std::size_t i = 0; i < mixer->maxVoices(); ++i) sound.play();
        ASSERT_EQ(mixer->activeVoices(), mixer->maxVoices());
    }
};

TEST_F(SoundChannelTest, PositionStartsAtTheOffsetAdvancesAndStaysAtTheEnd) {
    auto channel = sound.play(400);
    EXPECT_DOUBLE_EQ(channel->position(), 400);
    mixer->advance(250);
    EXPECT_DOUBLE_EQ(channel->position(), 650);
    mixer->advance(349);
    // 400 + 250 + 349 lands on 999, one frame short of the end; the next 1 ms reaches exactly
    // 1000.
    EXPECT_DOUBLE_EQ(channel->position(), 999);
    mixer->advance(1);
    EXPECT_DOUBLE_EQ(channel->position(), 1000);
    mixer->advance(500);
    EXPECT_DOUBLE_EQ(channel->position(), sound.length());
    // Once the end is reached the position stays at the length and the voice is released.
    EXPECT_EQ(mixer->activeVoices(), 0u);
}

TEST_F(SoundChannelTest, StartOffsetsOutsideTheSoundAreHeldToIt) {
    // Negative and NaN offsets are held to 0, while an offset past the end is held to the length
    // and does not move.
    EXPECT_DOUBLE_EQ(sound.play(-20)->position(), 0);
    EXPECT_DOUBLE_EQ(sound.play(std::nan(""))->position(), 0);
    auto beyond = sound.play(5000);
    EXPECT_DOUBLE_EQ(beyond->position(), 1000);
    mixer->advance(100);
    EXPECT_DOUBLE_EQ(beyond->position(), 1000);
}

TEST_F(SoundChannelTest, TicksOfAFractionalLengthDoNotDrift) {
    auto mixer44 = std::make_shared<rt::Mixer>(44100);
    rt::Sound music("Music", tone(44100, 5000), mixer44);
    auto channel = music.play(50);
    for (int tick = 0; tick < 24 * 3; ++tick) mixer44->advance(1000.0 / 24);
    EXPECT_NEAR(channel->position(), 3050, 1000.0 / 44100);
}

TEST_F(SoundChannelTest, StopFreezesThePositionAndIsHarmlessOnceFinished) {
    auto stopped = sound.play();
    // From 900 ms, 300 ms of ticks runs this channel past its end, so its stop comes after it has
    // already finished.
    auto finished = sound.play(900);
    mixer->advance(300);
    stopped->stop();
    finished->stop();
    mixer->advance(300);
    EXPECT_DOUBLE_EQ(stopped->position(), 300);
    EXPECT_DOUBLE_EQ(finished->position(), 1000);
    stopped->stop();
    EXPECT_DOUBLE_EQ(stopped->position(), 300);
    EXPECT_EQ(mixer->activeVoices(), 0u);

    float frame[2];
    // With every channel stopped or finished, the mix is silent.
    mixer->pull(frame, 1);
    EXPECT_FLOAT_EQ(frame[0], 0.0f);
}

TEST_F(SoundChannelTest, LoopsGoBackToTheStartOffset) {
    // With 2 loops the position wraps back to 200 at each of the first two arrivals at 1000 and
    // ends at the third: 200 + 799 = 999, then 200, then 800 more wraps again and 799 more gives
    // 999.
    auto channel = sound.play(200, 2);
    mixer->advance(799);
    EXPECT_DOUBLE_EQ(channel->position(), 999);
    mixer->advance(1);
    EXPECT_DOUBLE_EQ(channel->position(), 200);
    mixer->advance(800 + 799);
    EXPECT_DOUBLE_EQ(channel->position(), 999);
    EXPECT_EQ(mixer->activeVoices(), 1u);
    mixer->advance(1);
    EXPECT_DOUBLE_EQ(channel->position(), 1000);
    EXPECT_EQ(mixer->activeVoices(), 0u);
}

TEST_F(SoundChannelTest, TheAudioHeardIsAtTheChannelsPosition) {
    std::vector<float> ramp;
    // Frame i holds i / 1000 in both channels, so the value heard equals the position in
    // milliseconds divided by 1000.
    for (int i = 0; i < 1000; ++i) ramp.insert(ramp.end(), 2, static_cast<float>(i) / 1000);
    rt::Sound rising("Rising", std::make_shared<const rt::SoundData>(1000, std::move(ramp)), mixer);
    auto channel = rising.play(200, 1);
    // Positions 200, 500, 998 and 999, then 250 more wraps once at 1000 back to 200 and lands on
    // 449.
    for (double step : {0.0, 300.0, 498.0, 1.0, 250.0}) {
        mixer->advance(step);
        double position = channel->position();
        float frame[2];
        mixer->pull(frame, 1);
        EXPECT_FLOAT_EQ(frame[0], static_cast<float>(position / 1000)) << "at " << position;
    }
}

TEST_F(SoundChannelTest, AFullMixerStillGivesAChannelThatRunsSilentToTheEnd) {
    auto heard = sound.play(100, 1);
    fillMixer();
    // fillMixer left no voice, yet play still returns a channel rather than null.
    auto silent = sound.play(100, 1);
    ASSERT_NE(silent, nullptr);

    for (auto [step, expected] : std::vector<std::pair<double, double>>{
             {450, 550}, {449, 999}, {1, 100}, {899, 999}, {1, 1000}, {200, 1000}}) {
        mixer->advance(step);
        EXPECT_DOUBLE_EQ(silent->position(), expected) << "after a step of " << step;
        EXPECT_DOUBLE_EQ(heard->position(), expected) << "after a step of " << step;
    }

    // Both calls are accepted on a voiceless, finished channel, and the position stays at the end.
    silent->setSoundTransform({2, 0});
    silent->stop();
    EXPECT_DOUBLE_EQ(silent->position(), 1000);
}

TEST_F(SoundChannelTest, APlayWithoutAVoiceAddsNothingToTheMix) {
    rt::Sound loud("Loud", std::make_shared<const rt::SoundData>(1000, std::vector<float>(2000, 0.25f)), mixer);
    fillMixer();
    mixer->advance(999);  // the fillers are at their last frame
    loud.play();
    float frame[4];
    mixer->pull(frame, 2);
    EXPECT_FLOAT_EQ(frame[0], 1.0f);  // two fillers at 0.5
    EXPECT_FLOAT_EQ(frame[2], 0.0f);  // then nothing: the loud play never got a voice
}

TEST_F(SoundChannelTest, AnIdleChannelPlaysNothingAndTakesStopAndTransforms) {
    // A default-constructed channel belongs to no mixer, so advancing the mixer leaves it at 0 and
    // it keeps the assigned pan.
    rt::SoundChannel idle;
    idle.stop();
    idle.setSoundTransform({0, 0.5});
    mixer->advance(100);
    EXPECT_DOUBLE_EQ(idle.position(), 0);
    EXPECT_DOUBLE_EQ(idle.soundTransform().pan, 0.5);
}

// The game's music loop: every tick it compares the channel's position with
// the length less 50 ms and starts a new copy at the restart point without
// stopping the old one. It must keep looping when the mixer is full.
TEST_F(SoundChannelTest, MusicLoopCheckKeepsRestartingOnAFullMixer) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full mixer" : "free voices");
        // A mixer with three voices; the track takes one, and in the full case three filler plays
        // of a minute-long sound leave none for the restarts.
        auto mixer44 = std::make_shared<rt::Mixer>(44100, 3);
        rt::Sound track("LvBgm1", tone(44100, 1000), mixer44);
        rt::Sound filler("FireSnd1", tone(44100, 60000), mixer44);
        const double restart = 300;
        auto channel = track.play(50);
        if (full)
            for (int i = 0; i < 3; ++i) filler.play();

        std::vector<int> restartTicks;
        for (int tick = 1; tick <= 60 * 3; ++tick) {
            mixer44->advance(1000.0 / 60);
            // Restart once the position passes 1000 - 50 = 950 ms.
            if (channel->position() > track.length() - 50) {
                // The previous channel is not stopped; only the handle is replaced.
                channel = track.play(restart);
                restartTicks.push_back(tick);
            }
        }
        // A copy from 50 ms passes 950 ms on its 55th tick, one from 300 ms on its 40th.
        EXPECT_EQ(restartTicks, (std::vector<int>{55, 95, 135, 175}));
    }
}

}  // namespace

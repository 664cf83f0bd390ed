/*
 * Tests the mixer's arithmetic and bookkeeping: volume and pan gains, summing voices before
 * clipping to [-1, 1], when a sound transform is copied, the tick clock against the device clock,
 * rejecting bad tick lengths, and a bounded play log. constant builds stereo data at 1000 frames a
 * second, so frames and milliseconds match one to one. pullOne reads a single interleaved stereo
 * frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/media/Mixer.h"
#include "runtime/media/Sound.h"

namespace {

constexpr int kRate = 1000;  // one frame a millisecond

// Interleaved left/right pairs, so `frames` frames take 2 * frames floats.
std::shared_ptr<const rt::SoundData> constant(float left, float right, std::size_t frames) {
    std::vector<float> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        samples.push_back(left);
        samples.push_back(right);
    }
    return std::make_shared<const rt::SoundData>(kRate, std::move(samples));
}

std::pair<float, float> pullOne(rt::Mixer& mixer) {
    float frame[2];
    // pull writes interleaved stereo, so one frame needs room for two floats.
    mixer.pull(frame, 1);
    return {frame[0], frame[1]};
}

// One table row: the sample value in both channels, the transform, and the expected left and right
// output.
struct Gain {
    float sample;
    rt::SoundTransform transform;
    float left;
    float right;
};

TEST(MixerTest, VolumeAmplifiesAndPanFadesASideAndTheMixClips) {
    // Pan fades the opposite side linearly and leaves its own side at full gain: at volume 2 and
    // pan 0.5 a 0.5 sample gives left 0.5 * 2 * 0.5 = 0.5 and right 0.5 * 2 = 1.0.
    for (const Gain& g : {Gain{0.4f, {1.5, 0}, 0.6f, 0.6f},  // amplified, below the clip
                          Gain{0.6f, {2, 0}, 1.0f, 1.0f},    // clipped
                          Gain{-0.6f, {2, 0}, -1.0f, -1.0f},
                          Gain{0.5f, {0, 0}, 0.0f, 0.0f},
                          Gain{0.5f, {-1, 0}, 0.0f, 0.0f},  // negative volume is silence
                          Gain{0.5f, {1, -1}, 0.5f, 0.0f},
                          Gain{0.5f, {1, 0.5}, 0.25f, 0.5f},
                          Gain{0.5f, {2, 0.5}, 0.5f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << g.sample << " at volume " << g.transform.volume << " pan "
                                        << g.transform.pan);
        auto mixer = std::make_shared<rt::Mixer>(kRate);
        rt::Sound sound("Tone", constant(g.sample, g.sample, 10), mixer);
        // Starts at 0 ms with no loops and passes the row's transform.
        sound.play(0, 0, &g.transform);
        auto [left, right] = pullOne(*mixer);
        EXPECT_FLOAT_EQ(left, g.left);
        EXPECT_FLOAT_EQ(right, g.right);
    }
}

TEST(MixerTest, VoicesAddUpBeforeTheClip) {
    auto mixer = std::make_shared<rt::Mixer>(kRate);
    rt::Sound a("A", constant(0.6f, -0.3f, 10), mixer);
    rt::Sound b("B", constant(0.6f, -0.3f, 10), mixer);
    a.play();
    b.play();
    auto [left, right] = pullOne(*mixer);
    // Left is 0.6 + 0.6 = 1.2, clipped to 1.0; right is -0.3 - 0.3 = -0.6, within range, which
    // shows the voices are summed before the clip.
    EXPECT_FLOAT_EQ(left, 1.0f);
    EXPECT_FLOAT_EQ(right, -0.6f);
}

TEST(MixerTest, TransformIsCopiedAtPlayAndAppliedAtOnceWhenAssigned) {
    auto mixer = std::make_shared<rt::Mixer>(kRate);
    rt::Sound sound("Tone", constant(0.5f, 0.5f, 10), mixer);
    rt::SoundTransform shared{1, 0};
    auto channel = sound.play(0, 0, &shared);

    // play copied the transform, so this change to the caller's struct does not reach the channel.
    shared.volume = 0;
    EXPECT_FLOAT_EQ(pullOne(*mixer).first, 0.5f);
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 1);

    // Assigning copies again and takes effect on the very next pull; the later change to shared is
    // not seen.
    channel->setSoundTransform(shared);
    EXPECT_FLOAT_EQ(pullOne(*mixer).first, 0.0f);
    shared.volume = 1.5;
    EXPECT_FLOAT_EQ(pullOne(*mixer).first, 0.0f);
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0);
}

TEST(MixerTest, DeviceClockIsTheAudioPulledAndTicksOnlyCount) {
    auto mixer = std::make_shared<rt::Mixer>(kRate);
    rt::Sound sound("Tone", constant(0.5f, 0.5f, 1000), mixer);
    auto channel = sound.play();

    mixer->useDeviceClock(true);
    mixer->advance(100);
    // On the device clock a tick does not move the position; pulling 30 frames at 1000 Hz moves it
    // 30 ms.
    EXPECT_DOUBLE_EQ(channel->position(), 0);
    std::vector<float> buffer(2 * 30);
    mixer->pull(buffer.data(), 30);
    EXPECT_DOUBLE_EQ(channel->position(), 30);

    mixer->useDeviceClock(false);
    mixer->advance(100);
    // Back on ticks, advancing 100 ms moves the position from 30 to 130.
    EXPECT_DOUBLE_EQ(channel->position(), 130);

    sound.play(5, 0);
    ASSERT_EQ(mixer->playLog().size(), 2u);
    EXPECT_EQ(mixer->playLog()[1].tick, 2u);  // both advances counted as ticks
}

TEST(MixerTest, TicksWithoutAFinitePositiveLengthMoveNothing) {
    rt::Mixer mixer(kRate);
    // Zero, negative, NaN and infinite lengths leave the clock at 0.
    for (double ms : {0.0, -5.0, std::nan(""), std::numeric_limits<double>::infinity()}) mixer.advance(ms);
    EXPECT_EQ(mixer.clock(), 0u);
}

TEST(MixerTest, PlayLogRecordsEveryPlayAndKeepsOnlyTheLatest) {
    // A mixer with room for a single voice, so the music takes it and the effect finds the mixer
    // full.
    auto mixer = std::make_shared<rt::Mixer>(kRate, 1);
    rt::Sound music("TitleBgm", constant(0.1f, 0.1f, 1000), mixer);
    rt::Sound effect("FireSnd1", constant(0.1f, 0.1f, 1000), mixer);
    rt::SoundTransform quiet{0.3, 0};

    music.play(50);
    // Two ticks of 1000/24 ms, so the effect's entry is stamped with tick 2.
    mixer->advance(1000.0 / 24);
    mixer->advance(1000.0 / 24);
    effect.play(0, 0, &quiet);  // the mixer is full: logged all the same

    auto log = mixer->playLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].sound, "TitleBgm");
    EXPECT_DOUBLE_EQ(log[0].startMs, 50);
    // With no transform passed, the logged volume is 1.
    EXPECT_DOUBLE_EQ(log[0].volume, 1);
    EXPECT_EQ(log[0].tick, 0u);
    EXPECT_EQ(log[1].sound, "FireSnd1");
    EXPECT_DOUBLE_EQ(log[1].volume, 0.3);
    EXPECT_EQ(log[1].tick, 2u);

    // Filling the log to capacity pushes out the two older entries, oldest first, so only these
    // plays remain, in order.
    for (std::size_t i = 0; i < rt::Mixer::kPlayLogCapacity; ++i) effect.play(static_cast<double>(i));
    log = mixer->playLog();
    ASSERT_EQ(log.size(), rt::Mixer::kPlayLogCapacity);
    EXPECT_DOUBLE_EQ(log.front().startMs, 0);
    EXPECT_DOUBLE_EQ(log.back().startMs, static_cast<double>(rt::Mixer::kPlayLogCapacity - 1));

    mixer->clearPlayLog();
    EXPECT_TRUE(mixer->playLog().empty());
}

}  // namespace

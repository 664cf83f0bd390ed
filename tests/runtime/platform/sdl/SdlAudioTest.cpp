/*
 * Checks that SdlAudio opens an SDL audio device for a Mixer. While the device is open, the mixer
 * takes its clock from the device. After closing, and whenever no device opens, the mixer's clock
 * moves only through advance(). A missing driver makes open() fail and print one warning however
 * often it is called.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "runtime/media/Mixer.h"
#include "runtime/platform/sdl/SdlAudio.h"

namespace {

TEST(SdlAudioTest, TheDummyDeviceDrivesTheMixerClockUntilClosed) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = std::make_shared<rt::Mixer>();
    {
        rt::SdlAudio audio(mixer);
        ASSERT_TRUE(audio.open());
        EXPECT_TRUE(mixer->usesDeviceClock());
        mixer->advance(1000);
        // The device pulls on its own thread; wait for its first pull.
        for (int i = 0; i < 200 && mixer->clock() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_GT(mixer->clock(), 0u);
    }
    // Leaving the scope destroyed audio, and that alone took the mixer off the device clock.
    EXPECT_FALSE(mixer->usesDeviceClock());
    std::uint64_t closedAt = mixer->clock();
    mixer->advance(1000);
    // Back on the tick clock, an advance of 1000 adds exactly 44100, as in the no-device test.
    EXPECT_EQ(mixer->clock(), closedAt + 44100);
}

TEST(SdlAudioTest, NoDeviceIsReportedAndLeavesTheTickClock) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto mixer = std::make_shared<rt::Mixer>();
    rt::SdlAudio audio(mixer);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(audio.open());
    // A second failed open: comparing find with rfind below shows the warning still appears only
    // once.
    EXPECT_FALSE(audio.open());
    std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find("running without sound"), std::string::npos) << reported;
    EXPECT_EQ(reported.find("running without sound"), reported.rfind("running without sound"));
    EXPECT_FALSE(audio.isOpen());
    mixer->advance(1000);
    EXPECT_EQ(mixer->clock(), 44100u);
}

}  // namespace

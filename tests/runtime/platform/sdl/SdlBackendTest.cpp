/*
 * Runs SdlBackend on SDL's dummy video and audio drivers. It opens a window, drives a Runtime tick
 * by tick, passes SDL events on to the stage, and records the display size in Capabilities. A run
 * ends after a set number of ticks, or on an SDL quit, or on a quit from the runtime, whose status
 * becomes the result. The fixture sets the driver variables before each test and resets
 * Capabilities after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "runtime/events/KeyboardEvent.h"
#include "runtime/platform/sdl/SdlBackend.h"
#include "runtime/system/Capabilities.h"
#include "runtime/system/ScopedEnvironment.h"

namespace {

using rt::SdlBackend;

// An opaque 800 × 480 frame in one colour; the backend rejects any other size or a null frame.
std::shared_ptr<rt::BitmapData> frame() { return std::make_shared<rt::BitmapData>(800, 480, false, 0xFF203040); }

// SDL's dummy drivers: a window without a window system.
class SdlBackendTest : public testing::Test {
protected:
    void SetUp() override {
        environment.set("SDL_VIDEODRIVER", "dummy");
        environment.set("SDL_AUDIODRIVER", "dummy");
    }
    // Resets what a run recorded, such as the screen resolution, so it cannot reach the next test.
    void TearDown() override { rt::Capabilities::reset(); }

    ScopedEnvironment environment;
};

TEST_F(SdlBackendTest, RunsTheGivenTicksShowingTheFrameAndRecordsTheScreen) {
    rt::Runtime runtime;
    int rendered = 0;
    runtime.setRenderHook([&](rt::Stage&) { ++rendered; });
    // With 3 as the second option the run stops after three ticks, with the render hook called
    // once per tick.
    SdlBackend backend(frame(), {false, 3});
    EXPECT_EQ(backend.run(runtime), 0);
    EXPECT_EQ(runtime.tickCount(), 3u);
    EXPECT_EQ(rendered, 3);
    // The dummy video driver reports a 1024 × 768 display.
    EXPECT_EQ(rt::Capabilities::screenResolutionX(), 1024);  // the dummy display
    EXPECT_EQ(rt::Capabilities::screenResolutionY(), 768);
}

TEST_F(SdlBackendTest, EventsReachTheStageAndAQuitOrACloseEndsTheRun) {
    rt::Runtime runtime;
    auto stage = runtime.stage();
    std::vector<std::uint32_t> keys;
    stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, stage.get(), "k",
                            [&](rt::KeyboardEvent& e) { keys.push_back(e.keyCode()); });
    // On the first tick this pushes a back-key press, and on every later tick a quit. So the run
    // ends after two ticks, having delivered the key as 16777238.
    stage->addEventListener(rt::Event::ENTER_FRAME, stage.get(), "f", [&](rt::Event&) {
        SDL_Event event{};
        if (runtime.tickCount() == 0) {
            event.type = SDL_KEYDOWN;
            event.key.keysym.sym = SDLK_AC_BACK;
        } else {
            event.type = SDL_QUIT;
        }
        SDL_PushEvent(&event);
    });
    SdlBackend backend(frame(), {});
    EXPECT_EQ(backend.run(runtime), 0);
    EXPECT_EQ(runtime.tickCount(), 2u);
    EXPECT_EQ(keys, (std::vector<std::uint32_t>{16777238}));
}

TEST_F(SdlBackendTest, TheRuntimesQuitEndsTheRunWithItsStatus) {
    rt::Runtime runtime;
    auto stage = runtime.stage();
    // Quitting during the first tick ends the run after that tick, and the status 5 becomes
    // run()'s result.
    stage->addEventListener(rt::Event::ENTER_FRAME, stage.get(), "q", [&](rt::Event&) { runtime.quit(5); });
    SdlBackend backend(frame(), {});
    EXPECT_EQ(backend.run(runtime), 5);
    EXPECT_EQ(runtime.tickCount(), 1u);
}

TEST_F(SdlBackendTest, RefusesAFrameOfAnotherSizeAndReportsAWindowSystemThatCannotStart) {
    // Construction checks the frame at once and throws invalid_argument.
    EXPECT_THROW(SdlBackend(std::make_shared<rt::BitmapData>(400, 240), {}), std::invalid_argument);
    EXPECT_THROW(SdlBackend(nullptr, {}), std::invalid_argument);

    // The driver is only needed by open(): construction still succeeds, and open() throws a
    // runtime_error naming the failure.
    environment.set("SDL_VIDEODRIVER", "no-such-driver");
    SdlBackend backend(frame(), {});
    try {
        backend.open();
        FAIL() << "opened without a window system";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("the window system could not start"), std::string::npos) << e.what();
    }
}

}  // namespace

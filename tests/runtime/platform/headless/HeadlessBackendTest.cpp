/*
 * Checks that HeadlessBackend::run ticks a runtime a fixed number of times or until it quits,
 * feeding scheduled inputs at their tick and returning the runtime's exit status.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/events/KeyboardEvent.h"
#include "runtime/platform/headless/HeadlessBackend.h"

namespace {

TEST(HeadlessBackendTest, TicksTheGivenNumberOfTimesWithScheduledInputAfterEachTicksFrameEvent) {
    rt::Runtime runtime;
    std::vector<std::string> log;
    auto stage = runtime.stage();
    // Inside a tick, tickCount still reads the number of finished ticks, so the first tick logs
    // frame 0.
    auto at = [&](const char* what) { return what + std::to_string(runtime.tickCount()); };
    stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, stage.get(), "k", [&](rt::KeyboardEvent& e) {
        log.push_back(at("key ") + " " + std::to_string(e.keyCode()));
    });
    stage->addEventListener(rt::Event::ENTER_FRAME, stage.get(), "f", [&](rt::Event&) { log.push_back(at("frame ")); });
    rt::HeadlessBackend backend(4);
    backend.schedule(2, rt::Input::key(rt::Input::Kind::KeyDown, 32));
    backend.schedule(2, rt::Input::key(rt::Input::Kind::KeyDown, 33));
    backend.schedule(9, rt::Input::key(rt::Input::Kind::KeyDown, 34));  // past the end: never delivered
    EXPECT_EQ(backend.run(runtime), 0);
    EXPECT_EQ(runtime.tickCount(), 4u);
    // Both inputs for tick 2 arrive in that tick, after its enterFrame, in scheduling order.
    EXPECT_EQ(log, (std::vector<std::string>{"frame 0", "frame 1", "frame 2", "key 2 32", "key 2 33", "frame 3"}));
}

TEST(HeadlessBackendTest, StopsWhenTheRuntimeQuits) {
    rt::Runtime runtime;
    auto stage = runtime.stage();
    stage->addEventListener(rt::Event::ENTER_FRAME, stage.get(), "q", [&](rt::Event&) {
        if (runtime.tickCount() == 3) runtime.quit(4);
    });
    // A limit of -1 sets no tick limit; quitting in the fourth tick (count 3) stops the run after
    // it, and run returns status 4.
    rt::HeadlessBackend untilQuit(-1);
    EXPECT_EQ(untilQuit.run(runtime), 4);
    EXPECT_EQ(runtime.tickCount(), 4u);
}

}  // namespace

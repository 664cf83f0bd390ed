#include <gtest/gtest.h>

#include <vector>

#include "runtime/events/KeyboardEvent.h"
#include "runtime/platform/headless/HeadlessBackend.h"

namespace {

TEST(HeadlessBackendTest, TicksTheGivenNumberOfTimesWithScheduledInput) {
    rt::Runtime runtime;
    std::vector<std::uint64_t> keysAt;
    auto stage = runtime.stage();
    stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, stage.get(), "k",
                            [&](rt::KeyboardEvent&) { keysAt.push_back(runtime.tickCount()); });
    rt::HeadlessBackend backend(5);
    backend.schedule(2, rt::Input::key(rt::Input::Kind::KeyDown, 32));
    backend.schedule(2, rt::Input::key(rt::Input::Kind::KeyDown, 33));
    backend.schedule(9, rt::Input::key(rt::Input::Kind::KeyDown, 34));  // past the end: never delivered
    EXPECT_EQ(backend.run(runtime), 0);
    EXPECT_EQ(runtime.tickCount(), 5u);
    EXPECT_EQ(keysAt, (std::vector<std::uint64_t>{2, 2}));
}

TEST(HeadlessBackendTest, StopsWhenTheRuntimeQuits) {
    rt::Runtime runtime;
    auto stage = runtime.stage();
    stage->addEventListener(rt::Event::ENTER_FRAME, stage.get(), "q", [&](rt::Event&) {
        if (runtime.tickCount() == 3) runtime.quit(4);
    });
    rt::HeadlessBackend untilQuit(-1);
    EXPECT_EQ(untilQuit.run(runtime), 4);
    EXPECT_EQ(runtime.tickCount(), 4u);
}

}  // namespace

#include <gtest/gtest.h>

#include <chrono>

#include "runtime/platform/sdl/FramePacer.h"

namespace {

using namespace std::chrono_literals;
using rt::FramePacer;

TEST(FramePacerTest, EachTickLastsItsOwnLengthAndALateBackendStartsAfresh) {
    const FramePacer::Clock::time_point start{};
    FramePacer pacer(start);
    EXPECT_EQ(pacer.due(), start);

    pacer.ticked(1000.0 / 60, start + 2ms);
    EXPECT_EQ(pacer.due(), start + 16666666ns);
    // The rate changed to 24 during that tick: the next tick is longer.
    pacer.ticked(1000.0 / 24, start + 20ms);
    EXPECT_EQ(pacer.due(), start + 16666666ns + 41666666ns);

    // Slightly late: the next tick comes at once to catch up.
    pacer.ticked(1000.0 / 24, start + 110ms);
    EXPECT_EQ(pacer.due(), start + 16666666ns + 2 * 41666666ns);
    // More than a tick behind: from now on.
    pacer.ticked(1000.0 / 24, start + 5s);
    EXPECT_EQ(pacer.due(), start + 5s);
}

}  // namespace

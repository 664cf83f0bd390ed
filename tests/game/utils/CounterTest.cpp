/*
 * Tests Counter, which holds a target tt and a count ct: each countToTime call adds one to ct and
 * returns true only when ct then equals tt, setting ct back to 0 in that case. The table cases
 * follow sequences step by step, including targets at or below zero and 32-bit wraparound of the
 * count. Other tests show that owners restart or retarget a counter by writing ct and tt directly,
 * and that currentPer and currentAntPer are the double divisions ct / tt and (tt - ct) / tt.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/utils/Counter.h"

namespace {

using game::Counter;

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

// One scripted run: the starting target and count, the expected result of each countToTime call in
// order, and the count left afterwards.
struct SequenceCase {
    const char* name;
    std::int32_t tt;
    std::int32_t ct;
    std::vector<bool> fires;
    std::int32_t ctAfter;
};

// Lets gtest print a failing parameter by its case name instead of a dump of its bytes.
void PrintTo(const SequenceCase& c, std::ostream* out) { *out << c.name; }

class CounterSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(CounterSequenceTest, FiresOnlyWhenTheCountReachesTheTarget) {
    const SequenceCase& c = GetParam();
    // The constructor takes the target first, then the starting count.
    Counter counter(c.tt, c.ct);
    for (std::size_t step = 0; step < c.fires.size(); ++step)
        EXPECT_EQ(counter.countToTime(), c.fires[step]) << "step " << step + 1;
    EXPECT_EQ(counter.ct, c.ctAfter);
    // No sequence may change the target; only ct moves.
    EXPECT_EQ(counter.tt, c.tt);
}

// The firing test is equality, not reaching or passing: PeriodOfThree counts 1, 2, 3 (fires, back
// to 0), 1, 2, 3 (fires), 1; a target of 0 or below, or a count already past the target, is never
// met, and CountWrapsToNegative shows the count going from kIntMax to kIntMin.
INSTANTIATE_TEST_SUITE_P(
    Sequences, CounterSequenceTest,
    ::testing::Values(
        SequenceCase{"DefaultFiresEveryStep", 1, 0, {true, true, true}, 0},
        SequenceCase{"PeriodOfThree", 3, 0, {false, false, true, false, false, true, false}, 1},
        SequenceCase{"OneShortFiresAtOnce", 3, 2, {true, false, false, true}, 0},
        SequenceCase{"ZeroTargetRunsPast", 0, 0, {false, false, false}, 3},
        SequenceCase{"NegativeTargetRunsPast", -2, 0, {false, false}, 2},
        SequenceCase{"CountPastTargetNeverFires", 2, 5, {false, false, false, false}, 9},
        SequenceCase{"CountWrapsToNegative", 0, kIntMax, {false}, kIntMin},
        SequenceCase{"WrappedCountReachesZeroTarget", 0, -1, {true, false}, 1},
        SequenceCase{"TargetReachedAcrossTheWrap", kIntMin, kIntMax, {true}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Trace: from 0 two calls leave ct at 2; writing 0 restarts, so the next call gives 1 against 5
// and does not fire; retargeting to 2 makes the following call reach 2 and fire; setting ct to tt
// - 1 makes the very next call fire.
TEST(CounterTest, OwnersRestartAndRetargetByWritingTheFields) {
    Counter counter(5);
    counter.countToTime();
    counter.countToTime();
    counter.ct = 0;
    EXPECT_FALSE(counter.countToTime());
    counter.tt = 2;
    EXPECT_TRUE(counter.countToTime());
    counter.ct = counter.tt - 1;
    EXPECT_TRUE(counter.countToTime());
}

TEST(CounterTest, FractionsAreFloatingPointDivisions) {
    Counter counter(4);
    EXPECT_EQ(counter.currentPer(), 0);
    EXPECT_EQ(counter.currentAntPer(), 1);
    counter.countToTime();
    EXPECT_EQ(counter.currentPer(), 0.25);
    EXPECT_EQ(counter.currentAntPer(), 0.75);
    // A count past the target gives a fraction above 1 and a negative remainder: 6 / 4 = 1.5 and
    // (4 - 6) / 4 = -0.5.
    counter.ct = 6;
    EXPECT_EQ(counter.currentPer(), 1.5);
    EXPECT_EQ(counter.currentAntPer(), -0.5);
}

// A zero target gives 0 / 0 = NaN before any count and ±infinity after one; at kIntMin and kIntMax
// the difference is taken in double, so it does not wrap the way a 32-bit subtraction would.
TEST(CounterTest, FractionsAtTheLimitsDoNotOverflow) {
    Counter zero(0);
    EXPECT_TRUE(std::isnan(zero.currentPer()));
    EXPECT_TRUE(std::isnan(zero.currentAntPer()));
    zero.countToTime();
    EXPECT_EQ(zero.currentPer(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(zero.currentAntPer(), -std::numeric_limits<double>::infinity());

    Counter extreme(kIntMin, kIntMax);
    EXPECT_DOUBLE_EQ(extreme.currentAntPer(), (double(kIntMin) - double(kIntMax)) / double(kIntMin));
}

}  // namespace

/*
 * Checks the shared rt::Random: a thousand draws after seeding 42 each lie in [0, 1), and seeding
 * 42 again replays the same sequence exactly.
 */
#include <gtest/gtest.h>

#include "runtime/core/Random.h"

namespace {

TEST(RandomTest, DrawsLieInHalfOpenUnitIntervalAndReplayFromASeed) {
    rt::Random& r = rt::Random::instance();
    r.seed(42);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) {
        double v = r.next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        first.push_back(v);
    }
    r.seed(42);
    for (double v : first) EXPECT_EQ(r.next(), v);
}

}  // namespace

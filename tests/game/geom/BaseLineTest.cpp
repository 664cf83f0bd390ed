/*
 * Checks BaseLine, the line y = k·x + b, which also keeps ak, the perpendicular slope, computed as
 * -1/k under IEEE division. As a result, k = 0 gives -infinity and k = -0 gives +infinity. getX
 * inverts the line, setByLazer builds it from a point and an angle in radians, and getALineAt
 * gives the perpendicular through a point. getPointWithLine intersects two lines and returns
 * nothing only when their slopes compare equal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "game/geom/BaseLine.h"

namespace {

using game::BaseLine;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(BaseLineTest, PerpendicularSlopeFollowsIeeeDivision) {
    BaseLine horizontal;
    EXPECT_EQ(horizontal.k, 0);
    EXPECT_EQ(horizontal.b, 0);
    EXPECT_EQ(horizontal.ak, -kInfinity);

    BaseLine line(2, 1);
    EXPECT_EQ(line.ak, -0.5);
    // 2·3 + 1 = 7, and getX inverts this as (7 - 1) / 2 = 3.
    EXPECT_EQ(line.getY(3), 7);
    EXPECT_EQ(line.getX(7), 3);

    line.setKB(-0.0, 4);
    EXPECT_EQ(line.ak, kInfinity);
}

TEST(BaseLineTest, GetXOfAHorizontalLineIsInfiniteOrNaN) {
    BaseLine horizontal(0, 5);
    // getX divides y - b by k = 0: (6 - 5) / 0 is +infinity, (4 - 5) / 0 is -infinity and 0 / 0 is
    // NaN.
    EXPECT_EQ(horizontal.getX(6), kInfinity);
    EXPECT_EQ(horizontal.getX(4), -kInfinity);
    EXPECT_TRUE(std::isnan(horizontal.getX(5)));
}

TEST(BaseLineTest, SetByLazerAtARightAngleGivesTheTangentOfTheNearestDouble) {
    BaseLine line;
    line.setByLazer(0, 0, std::numbers::pi / 2);
    // The double nearest to pi/2 is slightly below a right angle, so its tangent is a large finite
    // slope rather than infinity, and ak stays finite.
    EXPECT_DOUBLE_EQ(line.k, 1.633123935319537e16);
    EXPECT_TRUE(std::isfinite(line.ak));
}

TEST(BaseLineTest, PerpendicularThroughAPointMeetsTheLineAtItsFoot) {
    BaseLine beam;
    beam.setByLazer(0, 0, std::numbers::pi / 4);
    // At 45 degrees k is close to 1, so the perpendicular through (2, 0) is close to y = -x + 2,
    // which meets y = x at (1, 1).
    BaseLine perpendicular = beam.getALineAt(2, 0);
    EXPECT_NEAR(perpendicular.k, -1, 1e-12);
    EXPECT_NEAR(perpendicular.getY(2), 0, 1e-12);
    EXPECT_EQ(perpendicular.ak, -kInfinity);

    auto foot = beam.getPointWithLine(perpendicular);
    ASSERT_TRUE(foot.has_value());
    EXPECT_NEAR(foot->x, 1, 1e-12);
    EXPECT_NEAR(foot->y, 1, 1e-12);
}

TEST(BaseLineTest, EqualSlopesHaveNoIntersection) {
    EXPECT_FALSE(BaseLine(2, 1).getPointWithLine(BaseLine(2, 5)).has_value());
    EXPECT_FALSE(BaseLine(2, 1).getPointWithLine(BaseLine(2, 1)).has_value());
    // 0 and -0.0 compare equal, so these two lines count as having equal slopes.
    EXPECT_FALSE(BaseLine(0, 1).getPointWithLine(BaseLine(-0.0, 3)).has_value());
}

TEST(BaseLineTest, PerpendicularOfAHorizontalLineGivesANaNPointNotNothing) {
    BaseLine horizontal(0, 3);
    for (double px : {2.0, 0.0, -2.0}) {
        // The horizontal line's ak is -infinity, so the perpendicular has an infinite slope and a
        // non-finite b; intersecting gives NaN coordinates but still returns a value.
        BaseLine perpendicular = horizontal.getALineAt(px, 1);
        EXPECT_EQ(perpendicular.k, -kInfinity);
        EXPECT_FALSE(std::isfinite(perpendicular.b));
        auto point = horizontal.getPointWithLine(perpendicular);
        ASSERT_TRUE(point.has_value()) << "px " << px;
        EXPECT_TRUE(std::isnan(point->x));
        EXPECT_TRUE(std::isnan(point->y));
    }
}

}  // namespace

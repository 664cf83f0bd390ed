/*
 * Checks Rect, a rectangle given by a centre and half sizes whose corners aps and axis-aligned
 * bounds are recomputed by setRotation, in degrees. hitTestPoint uses half-open bounds, so left
 * and top edges are inside while right and bottom edges are not. For a turned rectangle it also
 * rejects points outside the slanted edges. Rotations beyond a full turn read back as zero, NaN is
 * kept and leaves nothing inside, and moving x or y takes effect only at the next setRotation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/geom/Rect.h"

namespace {

using game::Rect;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void expectCorners(const Rect& r, std::array<std::array<double, 2>, 4> expected) {
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(r.aps[i].x, expected[i][0], 1e-9) << "corner " << i;
        EXPECT_NEAR(r.aps[i].y, expected[i][1], 1e-9) << "corner " << i;
    }
}

void expectSameCorners(const Rect& a, const Rect& b) {
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(a.aps[i].x, b.aps[i].x) << "corner " << i;
        EXPECT_EQ(a.aps[i].y, b.aps[i].y) << "corner " << i;
    }
}

TEST(RectTest, UnturnedRectangleHasHalfOpenBounds) {
    Rect r(100, 50, 20, 10);
    // Half sizes 20 and 10 around (100, 50) give bounds from 80 to 120 and from 40 to 60.
    EXPECT_EQ(r.bounds, rt::Rectangle(80, 40, 40, 20));
    EXPECT_EQ(r.rotation(), 0);
    EXPECT_TRUE(r.hitTestPoint(100, 50));
    EXPECT_TRUE(r.hitTestPoint(80, 40));   // top-left corner
    EXPECT_TRUE(r.hitTestPoint(100, 40));  // top edge
    EXPECT_TRUE(r.hitTestPoint(80, 50));   // left edge
    EXPECT_FALSE(r.hitTestPoint(120, 50)); // right edge
    EXPECT_FALSE(r.hitTestPoint(100, 60)); // bottom edge
    EXPECT_FALSE(r.hitTestPoint(79.999, 50));
}

TEST(RectTest, QuarterTurnSwapsTheExtents) {
    Rect r(0, 0, 20, 10);
    r.setRotation(90);
    // Unturned, corner 0 is (-20, -10); a quarter turn clockwise on screen maps (x, y) to (-y, x),
    // giving (10, -20).
    expectCorners(r, {{{10, -20}, {10, 20}, {-10, 20}, {-10, -20}}});
    EXPECT_TRUE(r.hitTestPoint(0, 15));
    EXPECT_FALSE(r.hitTestPoint(15, 0));
}

TEST(RectTest, SlantedEdgesRejectPointsInsideTheBounds) {
    Rect r(0, 0, 20, 10);
    r.setRotation(45);
    EXPECT_TRUE(r.hitTestPoint(0, 0));
    EXPECT_TRUE(r.hitTestPoint(10, 10));
    // (18, -9) lies inside the bounding box of the turned rectangle but outside its slanted edges.
    EXPECT_TRUE(r.bounds.containsPoint(rt::Point(18, -9)));
    EXPECT_FALSE(r.hitTestPoint(18, -9));
}

TEST(RectTest, CornersOnSlantedEdgesCountAsInsideUnlessOnTheFarBoundsSides) {
    Rect r(0, 0, 20, 10);
    r.setRotation(30);
    // Turned 30 degrees: corner 0 is the topmost, 3 the leftmost, 1 the
    // rightmost and 2 the bottommost. Each lies on two slanted edges.
    EXPECT_TRUE(r.hitTestPoint(r.aps[0].x, r.aps[0].y));
    EXPECT_TRUE(r.hitTestPoint(r.aps[3].x, r.aps[3].y));
    // Corners 1 and 2 fall on the right and bottom sides of the bounds, which the half-open bounds
    // exclude.
    EXPECT_FALSE(r.hitTestPoint(r.aps[1].x, r.aps[1].y));
    EXPECT_FALSE(r.hitTestPoint(r.aps[2].x, r.aps[2].y));
}

struct RotationCase {
    double assigned;
    double reads;
};

void PrintTo(const RotationCase& c, std::ostream* out) { *out << c.assigned << " reads " << c.reads; }

class RectRotationTest : public ::testing::TestWithParam<RotationCase> {};

// Exactly 360 and -360 are kept as given, while 370 reads 0 rather than 10.
TEST_P(RectRotationTest, OnlyValuesBeyondAFullTurnBecomeZero) {
    Rect r(0, 0, 20, 10);
    r.setRotation(GetParam().assigned);
    EXPECT_EQ(r.rotation(), GetParam().reads);
}

INSTANTIATE_TEST_SUITE_P(Limits, RectRotationTest,
                         ::testing::Values(RotationCase{370, 0}, RotationCase{-370, 0}, RotationCase{360, 360},
                                           RotationCase{-360, -360}, RotationCase{360.0001, 0},
                                           RotationCase{-90, -90}, RotationCase{45, 45}));

TEST(RectTest, RotationBeyondAFullTurnPlacesTheCornersAsForZero) {
    Rect zero(0, 0, 20, 10);
    zero.setRotation(0);
    Rect beyond(0, 0, 20, 10);
    beyond.setRotation(370);
    expectSameCorners(beyond, zero);
    Rect fullTurn(0, 0, 20, 10);
    fullTurn.setRotation(360);
    // A full turn brings the corners back to the unturned ones, within 1e-9.
    expectCorners(fullTurn, {{{-20, -10}, {20, -10}, {20, 10}, {-20, 10}}});
}

TEST(RectTest, AssigningTheSameRotationTwiceDoesNotTurnFurther) {
    Rect once(0, 0, 20, 10);
    once.setRotation(30);
    Rect twice(0, 0, 20, 10);
    twice.setRotation(30);
    twice.setRotation(30);
    // Each call turns the unturned corners to the given angle, so assigning the same angle again
    // changes neither the corners nor the bounds.
    expectSameCorners(twice, once);
    EXPECT_EQ(twice.bounds, once.bounds);
}

TEST(RectTest, MovingTakesEffectAtTheNextRotation) {
    Rect r(0, 0, 20, 10);
    // Changing x does not move the corners until setRotation runs; after it, bounds.x is 50 - 20 =
    // 30.
    r.x += 50;
    EXPECT_TRUE(r.hitTestPoint(0, 0));
    EXPECT_FALSE(r.hitTestPoint(60, 0));
    r.setRotation(0);
    EXPECT_FALSE(r.hitTestPoint(0, 0));
    EXPECT_TRUE(r.hitTestPoint(60, 0));
    EXPECT_NEAR(r.bounds.x, 30, 1e-9);
}

TEST(RectTest, NaNRotationIsKeptAndNothingIsInside) {
    Rect r(0, 0, 20, 10);
    r.setRotation(kNaN);
    EXPECT_TRUE(std::isnan(r.rotation()));
    EXPECT_TRUE(std::isnan(r.bounds.x));
    // Even a point far outside, such as 1e300, or a NaN point is reported as outside.
    for (auto [px, py] : {std::pair{0.0, 0.0}, {-20.0, -10.0}, {kNaN, kNaN}, {1e300, 0.0}})
        EXPECT_FALSE(r.hitTestPoint(px, py)) << px << ", " << py;
}

TEST(RectTest, RebuildingReplacesTheCornersFromNewHalfSizes) {
    Rect beam(0, 0, 320, 40);
    // The new Rect brings corners built from half height 8, so (0, 7) is inside and (0, 9) is
    // outside.
    beam = Rect(0, 0, 320, 8);
    beam.setRotation(0);
    EXPECT_TRUE(beam.hitTestPoint(0, 7));
    EXPECT_FALSE(beam.hitTestPoint(0, 9));
}

}  // namespace

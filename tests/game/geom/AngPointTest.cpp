/*
 * Checks AngPoint, a point that keeps its distance and angle from the centre it was made about.
 * rotate(degrees, cx, cy) places it at that distance, at the stored angle plus the given degrees,
 * around the new centre. Positive degrees turn clockwise on screen because y grows downward.
 */
#include <gtest/gtest.h>

#include "game/geom/AngPoint.h"

namespace {

using game::AngPoint;
using game::BPoint;

void expectAt(const BPoint& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(AngPointTest, RotatesClockwiseOnScreenAboutAnyCentre) {
    AngPoint p(10, 0, 0, 0);
    p.rotate(0, 0, 0);
    expectAt(p, 10, 0);
    p.rotate(90, 0, 0);
    expectAt(p, 0, 10);
    // Around (5, 5) at distance 10 and angle 0 + 90, the point lands at (5, 15).
    p.rotate(90, 5, 5);
    expectAt(p, 5, 15);
}

TEST(AngPointTest, KeepsItsAngleFromTheCentreItWasMadeAbout) {
    AngPoint above(3, -1, 3, 4);  // 5 above its centre: -90 degrees
    above.rotate(0, 0, 0);
    expectAt(above, 0, -5);
    above.rotate(-90, 0, 0);
    expectAt(above, -5, 0);
}

TEST(AngPointTest, RotationIsAbsoluteNotAccumulated) {
    AngPoint once(10, 0, 0, 0);
    once.rotate(30, 0, 0);
    AngPoint twice(10, 0, 0, 0);
    twice.rotate(30, 0, 0);
    twice.rotate(30, 0, 0);
    // Exact equality holds because each call works from the stored angle, not from the current
    // position.
    EXPECT_EQ(twice.x, once.x);
    EXPECT_EQ(twice.y, once.y);
}

TEST(AngPointTest, CloneIsAPlainPointAtTheSamePosition) {
    AngPoint p(4, 6, 0, 0);
    BPoint copy = p.clone();
    EXPECT_EQ(copy.x, 4);
    EXPECT_EQ(copy.y, 6);
}

}  // namespace

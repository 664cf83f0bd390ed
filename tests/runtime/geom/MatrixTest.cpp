/*
 * Checks the geometry types: matrices built from a scale, a rotation in degrees and a translation;
 * concat order; inversion; axis-aligned bounds of a transformed rectangle; color-transform
 * composition; and half-open rectangle containment.
 */
#include <gtest/gtest.h>

#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"

namespace {

// The tolerance absorbs the tiny residue that sine and cosine leave at a 90-degree turn.
void expectPoint(const rt::Point& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(MatrixTest, ScaleThenRotateThenTranslate) {
    rt::Matrix m = rt::Matrix::fromTransform(2, 1, 90, 10, 20);
    expectPoint(m.transformPoint({1, 0}), 10, 22);  // scaled to (2,0), turned clockwise to (0,2)
    // (0,1) keeps y scale 1, turns clockwise to (-1,0), then moves by (10,20) to (9,20).
    expectPoint(m.transformPoint({0, 1}), 9, 20);
}

TEST(MatrixTest, ConcatAppliesTheArgumentAfterwards) {
    rt::Matrix m = rt::Matrix::fromTransform(2, 2, 0, 0, 0);
    m.concat(rt::Matrix(1, 0, 0, 1, 5, 0));
    // (1,1) is scaled to (2,2) and only then moved 5 along x, giving (7,2).
    expectPoint(m.transformPoint({1, 1}), 7, 2);
}

TEST(MatrixTest, InvertRoundTripsAndRefusesSingularMatrices) {
    rt::Matrix m = rt::Matrix::fromTransform(-1, 3, 33, 4, -7);
    rt::Point p = m.transformPoint({3, 5});
    expectPoint(m.inverted().transformPoint(p), 3, 5);
    rt::Matrix singular(0, 0, 0, 0, 1, 1);
    // invert reports failure on a singular matrix and leaves it unchanged, which the next check
    // compares field by field.
    EXPECT_FALSE(singular.invert());
    EXPECT_EQ(singular, rt::Matrix(0, 0, 0, 0, 1, 1));
}

TEST(MatrixTest, TransformRectGivesAxisAlignedBounds) {
    // A 10 by 4 rectangle turned 90 degrees has corners with x from -4 to 0 and y from 0 to 10, so
    // the bounds start at x -4 with width 4 and height 10.
    rt::Rectangle r = rt::Matrix::fromTransform(1, 1, 90, 0, 0).transformRect({0, 0, 10, 4});
    EXPECT_NEAR(r.x, -4, 1e-9);
    EXPECT_NEAR(r.width, 4, 1e-9);
    EXPECT_NEAR(r.height, 10, 1e-9);
}

TEST(ColorTransformTest, NestedTransformsComposeInnerFirst) {
    rt::ColorTransform parent(0.5, 1, 1, 0.5, 100, 0, 0, 0);
    rt::ColorTransform child(2, 1, 1, 1, 10, 0, 0, 0);
    // after applies the child first and the parent second: a red multiplier of 2 then 0.5 gives 1.
    rt::ColorTransform both = parent.after(child);
    EXPECT_DOUBLE_EQ(both.redMultiplier, 1.0);
    EXPECT_DOUBLE_EQ(both.redOffset, 105.0);  // (x*2+10)*0.5+100
    EXPECT_DOUBLE_EQ(both.alphaMultiplier, 0.5);
    rt::ColorTransform tint;
    // setColor moves the color into the offsets and zeroes the multipliers, so the red multiplier
    // reads 0.
    tint.setColor(0xFF8000);
    EXPECT_EQ(tint.color(), 0xFF8000u);
    EXPECT_EQ(tint.redMultiplier, 0);
}

TEST(RectangleTest, ContainsPointIsHalfOpen) {
    rt::Rectangle r(0, 0, 10, 5);
    // The left and top edges are inside while the right and bottom edges are outside.
    EXPECT_TRUE(r.containsPoint({0, 0}));
    EXPECT_FALSE(r.containsPoint({10, 2}));
    EXPECT_FALSE(r.containsPoint({2, 5}));
    EXPECT_EQ(r.right(), 10);
    EXPECT_EQ(r.bottom(), 5);
}

}  // namespace

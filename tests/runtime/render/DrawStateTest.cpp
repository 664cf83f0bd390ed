/*
 * Checks how DrawState::child folds a child's matrix, colour transform and alpha into its parent's
 * state. The child's own transform is applied first and the parent's after it, for geometry and
 * colour alike, and each alpha is clamped before the two are multiplied.
 */
#include <limits>

#include <gtest/gtest.h>

#include "runtime/render/DrawState.h"

namespace {

TEST(DrawStateTest, ChildAppliesItsOwnTransformFirst) {
    rt::DrawState parent(rt::Matrix(2, 0, 0, 2, 10, 0), rt::ColorTransform(0.5, 1, 1, 1, 20, 0, 0, 0));
    rt::DrawState child = parent.child(rt::Matrix(1, 0, 0, 1, 3, 4), rt::ColorTransform(1, 1, 1, 1, 40, 0, 0, 0));
    // (0, 0) first moves by the child's (3, 4), then the parent's scale 2 and shift 10 give (16,
    // 8).
    EXPECT_EQ(child.matrix.transformPoint(rt::Point(0, 0)), rt::Point(16, 8));
    EXPECT_DOUBLE_EQ(child.color.redMultiplier, 0.5);
    // The child's red offset 40 passes through the parent's red multiplier 0.5 and then gains the
    // parent's offset 20, giving 40.
    EXPECT_DOUBLE_EQ(child.color.redOffset, 40 * 0.5 + 20);
}

TEST(DrawStateTest, AlphaIsClampedWhenFoldedIn) {
    struct Case {
        double parentAlpha, childAlpha, expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each alpha is clamped to 0..1 before multiplying: 2 and 3 become 1, -1 becomes 0, and NaN
    // counts as 0.
    const Case cases[] = {{0.5, 0.5, 0.25}, {2, 0.5, 0.5}, {0.5, 3, 0.5}, {1, -1, 0}, {1, nan, 0}};
    for (const Case& c : cases) {
        rt::DrawState parent(rt::Matrix(), rt::ColorTransform(), c.parentAlpha);
        rt::DrawState child = parent.child(rt::Matrix(), rt::ColorTransform(), c.childAlpha);
        EXPECT_DOUBLE_EQ(child.color.alphaMultiplier, c.expected) << c.parentAlpha << " " << c.childAlpha;
    }
}

}  // namespace

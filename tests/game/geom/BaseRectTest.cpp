/*
 * Checks BaseRect, an axis-aligned box stored as a centre x, y and half sizes hw, hh. Overlap is
 * strict, so boxes that only touch do not hit. hitAnother fills a HitedInfo record on a hit and
 * leaves its numbers unchanged on a miss. getAABB returns a reference to one companion box that is
 * copied from the box on each call. A derived class that overrides setRect can run its set-up from
 * its own constructor and is reached through a base reference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/geom/BaseRect.h"

namespace {

using game::BaseRect;
using game::HitedInfo;

struct Box {
    double x, y, hw, hh;
};

struct OverlapCase {
    const char* name;
    Box a;
    Box b;
    bool overlap;
};

// Test names carry the case name, not the raw bytes of the parameter.
void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }

class OverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapTest, IsStrictAndSymmetric) {
    const OverlapCase& c = GetParam();
    BaseRect a(c.a.x, c.a.y, c.a.hw, c.a.hh);
    BaseRect b(c.b.x, c.b.y, c.b.hw, c.b.hh);
    // Each pair is checked in both orders and through all three overlap methods, which must agree.
    EXPECT_EQ(a.justHitAhother(b), c.overlap);
    EXPECT_EQ(b.justHitAhother(a), c.overlap);
    EXPECT_EQ(a.ifHitAnother(b), c.overlap);
    HitedInfo info;
    a.hitAnother(b, info);
    EXPECT_EQ(info.hit, c.overlap);
}

// In TouchingSideBySide, A spans -4 to 4 and B spans 4 to 16, so the edges only meet; at 9.999, B
// starts at 3.999 and overlaps. Overlap along x alone is a miss because y must overlap too. Any
// comparison with NaN is false, so a NaN centre never hits.
INSTANTIATE_TEST_SUITE_P(
    Boxes, OverlapTest,
    ::testing::Values(OverlapCase{"TouchingSideBySide", {0, 0, 4, 3}, {10, 0, 6, 3}, false},
                      OverlapCase{"JustInsideAlongX", {0, 0, 4, 3}, {9.999, 0, 6, 3}, true},
                      OverlapCase{"TouchingOneAboveTheOther", {0, 0, 3, 4}, {0, 10, 3, 6}, false},
                      OverlapCase{"JustInsideAlongY", {0, 0, 3, 4}, {0, 9.999, 3, 6}, true},
                      OverlapCase{"TouchingAtACorner", {0, 0, 5, 5}, {10, 10, 5, 5}, false},
                      OverlapCase{"OverlappingAlongXOnlyIsAMiss", {0, 0, 5, 5}, {2, 20, 5, 5}, false},
                      OverlapCase{"SameBox", {7, 7, 2, 2}, {7, 7, 2, 2}, true},
                      OverlapCase{"NaNPositionNeverHits", {NAN, 0, 5, 5}, {0, 0, 5, 5}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A at (0, 0) and B at (15, 2), both with half sizes 10 x 10.
void expectOverlapOfTheExample(const HitedInfo& info) {
    // With these numbers, ax and ay are B's centre minus A's, tx and ty are the opposite, and aw
    // and ah are the sums of the half sizes, 10 + 10.
    EXPECT_EQ(info.ax, 15);
    EXPECT_EQ(info.ay, 2);
    EXPECT_EQ(info.aw, 20);
    EXPECT_EQ(info.ah, 20);
    EXPECT_EQ(info.tx, -15);
    EXPECT_EQ(info.ty, -2);
}

TEST(BaseRectTest, HitAnotherFillsTheRecordAndAMissKeepsTheLastNumbers) {
    BaseRect a(0, 0, 10, 10);
    BaseRect b(15, 2, 10, 10);
    HitedInfo info;
    a.hitAnother(b, info);
    EXPECT_TRUE(info.hit);
    expectOverlapOfTheExample(info);
    EXPECT_TRUE(info.sideHit());

    BaseRect far(100, 100, 1, 1);
    // The record's hit flag turns false, but the numbers from the earlier hit stay in place.
    a.hitAnother(far, info);
    EXPECT_FALSE(info.hit);
    expectOverlapOfTheExample(info);
}

TEST(BaseRectTest, HitPointIsStrictAtTheBorder) {
    BaseRect box(10, 20, 5, 4);
    // The box spans 5 to 15 along x and 16 to 24 along y, and a point lying on any edge counts as
    // outside.
    EXPECT_TRUE(box.hitPoint(10, 20));
    EXPECT_FALSE(box.hitPoint(15, 20));
    EXPECT_FALSE(box.hitPoint(5, 20));
    EXPECT_FALSE(box.hitPoint(10, 24));
    EXPECT_FALSE(box.hitPoint(10, 16));
    EXPECT_TRUE(box.hitPoint(14.999, 23.999));
    EXPECT_FALSE(box.hitPoint(15, 24));
}

TEST(BaseRectTest, EdgesAreCentreAndHalfSizes) {
    BaseRect box(10, 20, 5, 4);
    EXPECT_EQ(box.left(), 5);
    EXPECT_EQ(box.right(), 15);
    EXPECT_EQ(box.top(), 16);
    EXPECT_EQ(box.bottom(), 24);
    // midLeft 7.5 lies halfway between the left edge 5 and the centre 10; midBottom 22 lies
    // halfway between the centre 20 and the bottom 24.
    EXPECT_EQ(box.midLeft(), 7.5);
    EXPECT_EQ(box.midBottom(), 22);
}

// Shows the protected record of a fresh box.
struct InspectableRect : BaseRect {
    using BaseRect::BaseRect;
    // hf is protected, so only a subclass can show it.
    const HitedInfo& record() const { return hf; }
};

TEST(BaseRectTest, DefaultBoxIsAUnitBoxAtTheOriginWithAnEmptyRecord) {
    InspectableRect box;
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(box.y, 0);
    EXPECT_EQ(box.hw, 1);
    EXPECT_EQ(box.hh, 1);
    const HitedInfo& hf = box.record();
    EXPECT_FALSE(hf.hit);
    for (double n : {hf.ax, hf.ay, hf.aw, hf.ah, hf.tx, hf.ty}) EXPECT_EQ(n, 0);
}

TEST(BaseRectTest, GetAABBHandsOutOneCompanionRefreshedOnEachCall) {
    BaseRect box(1, 2, 3, 4);
    const BaseRect& first = box.getAABB();
    // The companion is a separate object that keeps its old numbers until getAABB is called again,
    // which updates it in place at the same address.
    EXPECT_NE(&first, &box);
    box.setRect(10, 20, 30, 40);
    EXPECT_EQ(first.x, 1);
    const BaseRect& second = box.getAABB();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.x, 10);
    EXPECT_EQ(second.y, 20);
    EXPECT_EQ(second.hw, 30);
    EXPECT_EQ(second.hh, 40);
}

// A derived box that keeps a predicted box in step with its half sizes, the
// way world objects do, following the construction pattern of BaseRect.
class PredictingRect : public BaseRect {
public:
    BaseRect preRect;
    int setRectCalls = 0;

    // While BaseRect's constructor runs, the object is still a BaseRect, so the override runs only
    // from this call; that leaves the count at 1 and sizes preRect.
    PredictingRect(double x, double y, double hw, double hh) : BaseRect(x, y, hw, hh) { setRect(x, y, hw, hh); }

    void setRect(double px, double py, double halfWidth, double halfHeight) override {
        BaseRect::setRect(px, py, halfWidth, halfHeight);
        preRect.setRect(0, 0, halfWidth, halfHeight);
        ++setRectCalls;
    }
};

TEST(BaseRectTest, DerivedSetRectRunsItsSetUpDuringConstructionAndThroughTheBase) {
    PredictingRect box(100, 50, 12, 28);
    EXPECT_EQ(box.setRectCalls, 1);
    EXPECT_EQ(box.x, 100);
    EXPECT_EQ(box.y, 50);
    EXPECT_EQ(box.preRect.hw, 12);
    EXPECT_EQ(box.preRect.hh, 28);

    BaseRect& asBase = box;
    // The virtual call through a base reference reaches the override, which resizes preRect and
    // raises the count.
    asBase.setRect(0, 0, 3, 4);
    EXPECT_EQ(box.setRectCalls, 2);
    EXPECT_EQ(box.preRect.hw, 3);
    EXPECT_EQ(box.preRect.hh, 4);
}

TEST(BaseRectTest, FitFromAndCloneCopyTheGeometryOnly) {
    PredictingRect source(1, 2, 3, 4);
    // Both clone and fitFrom yield a plain BaseRect carrying only the source's x, y, hw and hh.
    BaseRect copy = source.clone();
    BaseRect fitted;
    fitted.fitFrom(source);
    for (const BaseRect* box : {&copy, &fitted}) {
        EXPECT_EQ(box->x, 1);
        EXPECT_EQ(box->y, 2);
        EXPECT_EQ(box->hw, 3);
        EXPECT_EQ(box->hh, 4);
    }
}

}  // namespace

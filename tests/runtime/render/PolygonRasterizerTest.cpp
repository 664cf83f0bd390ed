/*
 * Tests how Canvas::drawVector fills vector items: exact whole-pixel rectangles, coverage of
 * partly covered edge pixels, the non-zero winding rule, blending onto an opaque target, and input
 * that is not finite or very large. Each case draws one item through a DrawState matrix into a
 * fresh transparent bitmap and reads back the covered area with inkBounds or single pixels.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "PixelGrid.h"
#include "runtime/render/Canvas.h"

namespace {

// One opaque colour for every fill, so a fully covered pixel reads back exactly as kInk.
constexpr std::uint32_t kInk = 0xFF2080C0;

rt::VectorItem filledPolygon(std::vector<rt::Point> points) {
    rt::VectorItem item;
    item.kind = rt::VectorItem::Kind::Polygon;
    item.points = std::move(points);
    item.fill = kInk;
    return item;
}

// An item with only its box and fill set, its kind left at the default.
rt::VectorItem filledRectangle(const rt::Rectangle& box) {
    rt::VectorItem item;
    item.box = box;
    item.fill = kInk;
    return item;
}

// Draws into a fresh transparent bitmap and returns it.
std::shared_ptr<rt::BitmapData> drawn(int w, int h, const rt::VectorItem& item, const rt::Matrix& m) {
    auto target = std::make_shared<rt::BitmapData>(w, h, true, 0);
    rt::Canvas(*target).drawVector(item, rt::DrawState(m));
    return target;
}

TEST(PolygonRasterizerTest, WholePixelAxisAlignedRectanglesAreExact) {
    struct Case {
        rt::Rectangle box;
        rt::Matrix matrix;
        rt::IntRect expected;
    };
    // A negative size spans back from the origin: x 4 with width -3 covers 1..4. The matrix case
    // maps x 0..2 through -2 and +7 to 7..3, and y 0..1 through 3 and +1 to 1..4.
    const Case cases[] = {
        {rt::Rectangle(1, 2, 3, 4), rt::Matrix(), rt::IntRect{1, 2, 4, 6}},
        {rt::Rectangle(4, 2, -3, -2), rt::Matrix(), rt::IntRect{1, 0, 4, 2}},  // negative size
        {rt::Rectangle(0, 0, 2, 1), rt::Matrix(-2, 0, 0, 3, 7, 1), rt::IntRect{3, 1, 7, 4}},
        {rt::Rectangle(-5, -5, 20, 20), rt::Matrix(), rt::IntRect{0, 0, 8, 8}},  // over every edge
    };
    for (const Case& c : cases) {
        auto drawnRect = drawn(8, 8, filledRectangle(c.box), c.matrix);
        const rt::BitmapData& target = *drawnRect;
        EXPECT_EQ(render_test::inkBounds(target), c.expected);
        // Every pixel inside the expected bounds must be fully covered.
        for (int y = c.expected.top; y < c.expected.bottom; ++y)
            for (int x = c.expected.left; x < c.expected.right; ++x) ASSERT_EQ(target.getPixel32(x, y), kInk);
    }
}

TEST(PolygonRasterizerTest, EdgePixelsTakeTheShareTheyCover) {
    // The box spans x 0.5..2.5 and y 0.25..2, so the outer columns are half covered and row 0
    // three quarters.
    rt::VectorItem rect = filledRectangle(rt::Rectangle(0.5, 0.25, 2, 1.75));
    auto smooth = drawn(4, 3, rect, rt::Matrix());
    EXPECT_EQ(smooth->getPixel32(0, 1) >> 24, 128u);  // half of the column
    EXPECT_EQ(smooth->getPixel32(1, 1) >> 24, 255u);
    EXPECT_EQ(smooth->getPixel32(2, 1) >> 24, 128u);
    EXPECT_EQ(smooth->getPixel32(1, 0) >> 24, 191u);  // three of four sub-scanlines
    EXPECT_EQ(smooth->getPixel32(3, 1), 0u);
}

TEST(PolygonRasterizerTest, FillsWithTheNonZeroRule) {
    // A five-pointed star drawn in one stroke: its centre winds twice and stays filled.
    std::vector<rt::Point> star;
    for (int i = 0; i < 5; ++i) {
        // Stepping 144 degrees from the top visits every other point, so the outline crosses
        // itself and the centre is wound twice.
        double angle = -M_PI / 2 + i * 4 * M_PI / 5;
        star.emplace_back(10 + 9 * std::cos(angle), 10 + 9 * std::sin(angle));
    }
    auto drawnStar = drawn(20, 20, filledPolygon(star), rt::Matrix());
    const rt::BitmapData& target = *drawnStar;
    EXPECT_EQ(target.getPixel32(10, 10), kInk);
    EXPECT_EQ(target.getPixel32(9, 4), kInk);  // in the top point
    EXPECT_EQ(target.getPixel32(2, 2), 0u);

    // A square that winds around its middle in the other direction leaves a hole there.
    rt::BitmapData ring(10, 10, true, 0);
    // Stroked with width 2 and no fill, so only the band along the edges is drawn: (1, 5) lies on
    // it and the centre stays empty.
    rt::VectorItem square = filledRectangle(rt::Rectangle(1, 1, 8, 8));
    square.stroke = kInk;
    square.strokeWidth = 2;
    square.fill.reset();
    rt::Canvas(ring).drawVector(square, rt::DrawState());
    EXPECT_EQ(ring.getPixel32(5, 5), 0u);
    EXPECT_EQ(ring.getPixel32(1, 5), kInk);
}

TEST(PolygonRasterizerTest, TranslucentColourAndOpaqueTarget) {
    rt::VectorItem rect = filledRectangle(rt::Rectangle(0, 0, 2, 1));
    rect.fill = 0x80FFFFFF;
    rt::BitmapData target(2, 1, false, 0xFF000000);
    rt::Canvas(target).drawVector(rect, rt::DrawState());
    // Half-transparent white over opaque black leaves 0x80 in each channel while alpha stays full.
    EXPECT_EQ(target.getPixel32(0, 0), 0xFF808080u);
}

TEST(PolygonRasterizerTest, NonFiniteOrFarAwayGeometryIsHarmless) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const rt::IntRect none{6, 6, 0, 0};
    // A NaN point leaves no ink at all.
    EXPECT_EQ(render_test::inkBounds(*drawn(6, 6, filledPolygon({{0, 0}, {nan, 3}, {5, 5}}), rt::Matrix())), none);
    // An infinite scale in the matrix leaves no ink either.
    EXPECT_EQ(render_test::inkBounds(*drawn(6, 6, filledRectangle(rt::Rectangle(0, 0, 2, 2)),
                                            rt::Matrix(inf, 0, 0, 1, 0, 0))),
              none);
    // x spans -1e12..1e12 and y 2..1e15; clipped to the 6 x 6 target, that is every column of rows
    // 2 to 5.
    auto huge = drawn(6, 6, filledRectangle(rt::Rectangle(-1e12, 2, 2e12, 1e15)), rt::Matrix());
    EXPECT_EQ(render_test::inkBounds(*huge), (rt::IntRect{0, 2, 6, 6}));
}

}  // namespace

/*
 * Renders single vector items onto transparent bitmaps with Canvas::drawVector and checks the
 * stroke geometry. The cases are a rectangle stroke centred on its edge with square corners, the
 * areas of a filled and a stroked ellipse under a scaling matrix, and polygon joins with no gaps.
 * Areas are measured by summing alpha, so partly covered edge pixels count by their coverage.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "runtime/render/Canvas.h"
#include "runtime/render/PixelGrid.h"

namespace {

constexpr std::uint32_t kInk = 0xFFFFFFFF;

// Each pixel adds its alpha as a fraction of 255, so a fully inked pixel counts 1 and the sum
// approximates the covered area in pixels.
double coveredArea(const rt::BitmapData& bitmap) {
    double sum = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) sum += (bitmap.getPixel32(x, y) >> 24) / 255.0;
    return sum;
}

rt::VectorItem stroked(rt::VectorItem::Kind kind, double width) {
    rt::VectorItem item;
    item.kind = kind;
    item.stroke = kInk;
    item.strokeWidth = width;
    return item;
}

// A width-2 stroke on the box from 2,2 to 8,6 spreads one unit to each side, so the ink runs from
// 1,1 to 9,7 and the stroke's inner unit overlaps the fill.
TEST(OutlinerTest, RectangleStrokeIsACentredRingWithSquareCorners) {
    rt::VectorItem rect = stroked(rt::VectorItem::Kind::Rectangle, 2);
    rect.box = rt::Rectangle(2, 2, 6, 4);
    rect.fill = 0xFF0000FF;
    rt::BitmapData target(10, 8, true, 0);
    rt::Canvas(target).drawVector(rect, rt::DrawState());
    EXPECT_EQ(render_test::inkBounds(target), (rt::IntRect{1, 1, 9, 7}));
    EXPECT_EQ(target.getPixel32(1, 1), kInk);  // corner
    EXPECT_EQ(target.getPixel32(2, 4), kInk);  // inner half of the stroke covers the fill
    EXPECT_EQ(target.getPixel32(3, 3), 0xFF0000FFu);
    EXPECT_EQ(target.getPixel32(6, 4), 0xFF0000FFu);
}

TEST(OutlinerTest, EllipseFillAndStrokeHaveTheirArea) {
    rt::VectorItem disc;
    disc.kind = rt::VectorItem::Kind::Ellipse;
    disc.box = rt::Rectangle(0, 0, 40, 40);
    disc.fill = kInk;
    rt::BitmapData filled(40, 40, true, 0);
    rt::Canvas(filled).drawVector(disc, rt::DrawState());
    // A 40-unit circle has radius 20 and area π·400; 1% tolerance allows for the edge pixels.
    EXPECT_NEAR(coveredArea(filled), M_PI * 400, 0.01 * M_PI * 400);

    rt::VectorItem ring = stroked(rt::VectorItem::Kind::Ellipse, 4);
    ring.box = rt::Rectangle(0, 0, 20, 20);
    rt::BitmapData stroke(60, 60, true, 0);
    // The matrix scales by 2 and shifts by 5, so the circle has radius 20 and centre 25,25. The
    // stroke width scales too, from 4 to 8, giving a ring from radius 16 to 24 whose area is π(24²
    // − 16²).
    rt::Canvas(stroke).drawVector(ring, rt::DrawState(rt::Matrix(2, 0, 0, 2, 5, 5)));
    EXPECT_NEAR(coveredArea(stroke), M_PI * (24 * 24 - 16 * 16), 0.02 * M_PI * (24 * 24 - 16 * 16));
    EXPECT_EQ(stroke.getPixel32(25, 25), 0u);  // the middle stays empty
}

TEST(OutlinerTest, PolygonStrokeLeavesNoGapAtItsJoins) {
    rt::VectorItem wedge = stroked(rt::VectorItem::Kind::Polygon, 3);
    wedge.points = {{4, 4}, {36, 8}, {8, 30}};  // sharp corners at every vertex
    rt::BitmapData target(40, 40, true, 0);
    rt::Canvas(target).drawVector(wedge, rt::DrawState());
    for (std::size_t i = 0; i < wedge.points.size(); ++i) {
        const rt::Point& p = wedge.points[i];
        const rt::Point& q = wedge.points[(i + 1) % wedge.points.size()];
        // Samples each edge at every hundredth of its length. Truncation picks the pixel under the
        // centre line, which must be fully inked up to and including the corners, where a missing
        // join would leave a gap.
        for (double t = 0; t <= 1; t += 0.01) {
            int x = static_cast<int>(p.x + (q.x - p.x) * t), y = static_cast<int>(p.y + (q.y - p.y) * t);
            ASSERT_EQ(target.getPixel32(x, y), kInk) << x << "," << y;
        }
    }
    EXPECT_EQ(target.getPixel32(14, 14), 0u);  // no fill was asked for
}

}  // namespace

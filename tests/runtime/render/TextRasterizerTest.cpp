/*
 * Checks rt::Canvas::drawText by drawing a 120x40 label into a transparent 200x120 bitmap and
 * measuring the inked area with inkBounds: the ink must stay in the transformed box, take the
 * label's colour and alignment, clip at the box edge, scale and turn with the matrix, and vanish
 * when a huge box width places the lines far off the bitmap.
 */
#include <gtest/gtest.h>

#include "PixelGrid.h"
#include "runtime/render/Canvas.h"

namespace {

using render_test::inkBounds;

rt::TextBlock label(const std::string& text, rt::TextAlign align = rt::TextAlign::Left) {
    rt::TextBlock block;
    block.text = text;
    block.size = 16;
    block.color = 0xFFFFCC00;
    block.align = align;
    block.width = 120;
    block.height = 40;
    return block;
}

std::shared_ptr<rt::BitmapData> drawnText(const rt::TextBlock& block, const rt::Matrix& m) {
    auto target = std::make_shared<rt::BitmapData>(200, 120, true, 0);
    rt::Canvas(*target).drawText(block, rt::DrawState(m));
    return target;
}

bool contains(const rt::IntRect& outer, const rt::IntRect& inner) {
    // An empty ink rectangle never counts as contained, so a draw that inks nothing fails these
    // checks.
    return !inner.isEmpty() && inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

TEST(TextRasterizerTest, DrawsInsideItsBoxInItsColourAndAlignment) {
    const rt::Matrix at(1, 0, 0, 1, 30, 20);
    // The label box moved by the translation: 30 + 120 = 150 and 20 + 40 = 60.
    const rt::IntRect box{30, 20, 150, 60};
    auto left = drawnText(label("Coins: 99 \u221E"), at);
    rt::IntRect leftInk = inkBounds(*left);
    EXPECT_TRUE(contains(box, leftInk));
    EXPECT_LE(leftInk.left, 34);
    bool fullColour = false;
    for (int y = leftInk.top; y < leftInk.bottom; ++y)
        for (int x = leftInk.left; x < leftInk.right; ++x) fullColour |= left->getPixel32(x, y) == 0xFFFFCC00u;
    EXPECT_TRUE(fullColour);

    rt::IntRect rightInk = inkBounds(*drawnText(label("Coins: 99 \u221E", rt::TextAlign::Right), at));
    EXPECT_TRUE(contains(box, rightInk));
    EXPECT_GE(rightInk.right, 145);
    // Right alignment only shifts the same text, so its ink is exactly as wide.
    EXPECT_EQ(rightInk.width(), leftInk.width());

    rt::IntRect centreInk = inkBounds(*drawnText(label("$1/2", rt::TextAlign::Center), at));
    // The box centre is 30 + 120 / 2 = 90, with three pixels of slack.
    EXPECT_NEAR((centreInk.left + centreInk.right) / 2.0, 90, 3);

    rt::IntRect twoLines = inkBounds(*drawnText(label("12\n34"), at));
    EXPECT_GT(twoLines.height(), 1.5 * inkBounds(*drawnText(label("12"), at)).height());
}

TEST(TextRasterizerTest, ClipsToTheBoxAndFollowsTheMatrix) {
    rt::IntRect clipped = inkBounds(*drawnText(label("a line far too long for its little box"), rt::Matrix(1, 0, 0, 1, 10, 10)));
    EXPECT_TRUE(contains(rt::IntRect{10, 10, 130, 50}, clipped));
    // The ink reaches the box's right edge, 10 + 120 = 130, and no further, so the long line is
    // cut there.
    EXPECT_EQ(clipped.right, 130);

    rt::IntRect plain = inkBounds(*drawnText(label("88"), rt::Matrix()));
    rt::IntRect doubled = inkBounds(*drawnText(label("88"), rt::Matrix(2, 0, 0, 2, 0, 0)));
    EXPECT_NEAR(doubled.width(), 2 * plain.width(), 3);
    EXPECT_NEAR(doubled.height(), 2 * plain.height(), 3);

    // Turned text goes through the bitmap primitive and stays inside the turned box.
    rt::Matrix turned = rt::Matrix::fromTransform(1, 1, 30, 60, 10);
    rt::IntRect turnedInk = inkBounds(*drawnText(label("Coins 42"), turned));
    EXPECT_TRUE(contains(rt::IntRect::covering(turned.transformRect(rt::Rectangle(0, 0, 120, 40))), turnedInk));
    EXPECT_GT(turnedInk.height(), plain.height() + 10);  // the line climbs as it goes
}

// Lines placed by an absurd box are far off the bitmap: nothing is drawn and no
// position converts out of range.
TEST(TextRasterizerTest, AnAbsurdBoxWidthDrawsOnlyWhatFallsOnTheBitmap) {
    const struct {
        double width;
        rt::TextAlign align;
        rt::Matrix matrix;
        bool inked;
    } cases[] = {
        {1e300, rt::TextAlign::Left, rt::Matrix(), true},
        {1e300, rt::TextAlign::Right, rt::Matrix(), false},
        {1e300, rt::TextAlign::Center, rt::Matrix(), false},
        {1e15, rt::TextAlign::Right, rt::Matrix(), false},
        {1e300, rt::TextAlign::Right, rt::Matrix(-1, 0, 0, 1, 100, 0), false},
        {1e300, rt::TextAlign::Center, rt::Matrix::fromTransform(1, 1, 30, 60, 10), false},
        {-1e300, rt::TextAlign::Center, rt::Matrix(), false},
    };
    // With width 1e300, Right puts a line near x = width - 2 - lineWidth and Center near half
    // that, far past the 200-pixel bitmap, so nothing inks; Left still starts at the gutter and
    // inks. The matrix that flips x sends such a far x hugely negative instead.
    for (const auto& c : cases) {
        rt::TextBlock block = label("Coins 42", c.align);
        block.width = c.width;
        EXPECT_EQ(!inkBounds(*drawnText(block, c.matrix)).isEmpty(), c.inked) << c.width;
    }
}

}  // namespace

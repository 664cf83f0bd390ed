/*
 * Checks Canvas drawing bitmaps, vector shapes and text into a BitmapData. A target pixel takes
 * the source pixel under its centre, mapped back through the inverse matrix, and nothing is drawn
 * outside the source. Long rows must blend exactly like Compositor::blend applied one pixel at a
 * time. A colour transform works on straight colour, and nested DrawStates combine matrices,
 * colour transforms and alphas. The clip rectangle bounds every primitive, and smoothing blends
 * neighbours only when asked. Draws with a disposed bitmap throw, and drawing a bitmap into itself
 * reads a snapshot.
 */
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "PixelGrid.h"
#include "runtime/display/Bitmap.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/Compositor.h"

namespace {

using render_test::bitmapOf;
using render_test::pixelsOf;

// Distinct opaque colours, so the expected arrays show where each source pixel landed.
constexpr std::uint32_t A = 0xFFAA0000, B = 0xFF00BB00, C = 0xFF0000CC;
constexpr std::uint32_t D = 0xFFDD0000, E = 0xFF00EE00, F = 0xFF0000FF;

// Rows A B C over D E F.
std::shared_ptr<rt::BitmapData> sixPixels() { return bitmapOf(3, 2, {A, B, C, D, E, F}); }

TEST(CanvasBitmapTest, PlacesA3x2BitmapExactlyThroughUnitMatrices) {
    struct Case {
        const char* name;
        rt::Matrix matrix;
        std::vector<std::uint32_t> expected;  // 5 × 3
    };
    // Quarter turn: source A's centre (0.5, 0.5) lands at (2.5, 0.5), so A fills target (2, 0).
    // D's centre (0.5, 1.5) lands at (1.5, 0.5), so D fills (1, 0). Just past half: target centre
    // 1.5 maps back to source x −0.0001, which is outside, so the image starts one column later.
    const Case cases[] = {
        {"translated", rt::Matrix(1, 0, 0, 1, 1, 1), {0, 0, 0, 0, 0, 0, A, B, C, 0, 0, D, E, F, 0}},
        {"mirrored", rt::Matrix(-1, 0, 0, 1, 4, 1), {0, 0, 0, 0, 0, 0, C, B, A, 0, 0, F, E, D, 0}},
        {"flipped", rt::Matrix(1, 0, 0, -1, 1, 3), {0, 0, 0, 0, 0, 0, D, E, F, 0, 0, A, B, C, 0}},
        {"quarter turn", rt::Matrix::fromTransform(1, 1, 90, 3, 0), {0, D, A, 0, 0, 0, E, B, 0, 0, 0, F, C, 0, 0}},
        // Pixel centres sample: a left edge at 1.5 starts at pixel 1, a top edge at 0.5 at row 0.
        {"half-pixel offset", rt::Matrix(1, 0, 0, 1, 1.5, 0.5), {0, A, B, C, 0, 0, D, E, F, 0, 0, 0, 0, 0, 0}},
        {"just past half", rt::Matrix(1, 0, 0, 1, 1.5001, 0), {0, 0, A, B, C, 0, 0, D, E, F, 0, 0, 0, 0, 0}},
        {"off the left edge", rt::Matrix(1, 0, 0, 1, -1, 0), {B, C, 0, 0, 0, E, F, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // The same pixels in an opaque bitmap, whose rows are copied rather than blended.
    auto transparent = sixPixels();
    // The opaque copy is made by drawing the transparent bitmap into a 3 × 2 opaque one.
    auto opaque = std::make_shared<rt::BitmapData>(3, 2, false);
    opaque->draw(rt::Bitmap(transparent));
    for (const auto& source : {transparent, opaque})
        for (const Case& c : cases) {
            // The target is cleared to 0, so any pixel the draw misses must still read 0.
            rt::BitmapData target(5, 3, true, 0);
            rt::Canvas(target).drawBitmap(*source, rt::DrawState(c.matrix));
            EXPECT_EQ(pixelsOf(target), c.expected) << c.name << (source->transparent() ? "" : ", opaque");
        }
}

TEST(CanvasBitmapTest, MatchesPointSamplingForAnyMatrixAndStaysInsideTheTarget) {
    auto source = std::make_shared<rt::BitmapData>(7, 5, true, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) source->setPixel32(x, y, 0xFF000000u | static_cast<std::uint32_t>(y * 16 + x + 1));
    const rt::Matrix matrices[] = {
        rt::Matrix(1, 0, 0, 1, -3, -2),          // off the top-left corner
        rt::Matrix(-1, 0, 0, 1, 12, 8),          // mirrored over the bottom-right corner
        rt::Matrix(2, 0, 0, 2, 3.3, 1.7),        // enlarged
        rt::Matrix(0.5, 0, 0, 0.5, 2, 2),        // reduced
        rt::Matrix::fromTransform(1.5, 1.5, 30, 4.3, -2.2),
        rt::Matrix::fromTransform(-1, 1, -65, 6.1, 9.4),
    };
    for (const rt::Matrix& m : matrices) {
        rt::BitmapData target(10, 9, true, 0);
        rt::Canvas(target).drawBitmap(*source, rt::DrawState(m));
        // The reference takes each target centre back through the inverse, floors it to a source
        // pixel, and expects 0 for pixels outside the 7 × 5 source.
        rt::Matrix inverse = m.inverted();
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 10; ++x) {
                rt::Point p = inverse.transformPoint(rt::Point(x + 0.5, y + 0.5));
                auto u = static_cast<int>(std::floor(p.x)), v = static_cast<int>(std::floor(p.y));
                std::uint32_t expected = (u >= 0 && u < 7 && v >= 0 && v < 5) ? source->getPixel32(u, v) : 0;
                ASSERT_EQ(target.getPixel32(x, y), expected) << "at " << x << "," << y << " matrix a=" << m.a;
            }
    }
}

// Spans long enough for the eight-wide sampling loop, turned both ways. The
// inverse matrices are exact in binary, so point sampling in doubles is exact too.
TEST(CanvasBitmapTest, LongRotatedSpansMatchPointSampling) {
    // A 56-wide target gives rows long enough for the wide loop.
    constexpr int kSourceW = 40, kSourceH = 30, kTarget = 56;
    auto source = std::make_shared<rt::BitmapData>(kSourceW, kSourceH, true, 0);
    for (int y = 0; y < kSourceH; ++y)
        for (int x = 0; x < kSourceW; ++x)
            source->setPixel32(x, y, 0xFF000000u | static_cast<std::uint32_t>(y << 8 | x));
    // Entries are multiples of 1/8, so the reference mapping is exact. The canvas receives the
    // inverse of each matrix.
    const rt::Matrix inverses[] = {
        rt::Matrix(0.75, -0.5, 0.5, 0.75, -10.25, 12.5),
        rt::Matrix(-0.5, 0.25, 0.625, 0.5, 30.125, -6),  // mirrored
    };
    for (const rt::Matrix& inverse : inverses) {
        rt::BitmapData target(kTarget, kTarget, true, 0);
        rt::Canvas(target).drawBitmap(*source, rt::DrawState(inverse.inverted()));
        for (int y = 0; y < kTarget; ++y)
            for (int x = 0; x < kTarget; ++x) {
                rt::Point p = inverse.transformPoint(rt::Point(x + 0.5, y + 0.5));
                auto u = static_cast<int>(std::floor(p.x)), v = static_cast<int>(std::floor(p.y));
                bool inside = u >= 0 && u < kSourceW && v >= 0 && v < kSourceH;
                ASSERT_EQ(target.getPixel32(x, y), inside ? source->getPixel32(u, v) : 0)
                    << "at " << x << "," << y << " inverse a=" << inverse.a;
            }
    }
}

// Rows long enough for the wide blending loops, with runs of opaque,
// transparent and translucent pixels, must blend as pixel-by-pixel source-over.
TEST(CanvasBitmapTest, LongRowsBlendLikeSinglePixelsForwardAndMirrored) {
    // 37 is odd, so any loop over groups of pixels leaves a remainder to handle.
    constexpr int kWidth = 37;
    auto source = std::make_shared<rt::BitmapData>(kWidth, 2, true, 0);
    auto background = std::make_shared<rt::BitmapData>(kWidth, 2, true, 0);
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < 2; ++y) {
            // Alpha comes in runs of 8: opaque for x 0–7 and 24–31, zero for 8–15 and 32–36, and x
            // × 7 for 16–23 (112 to 161).
            std::uint32_t alpha = (x / 8) % 3 == 0 ? 0xFF : (x / 8) % 3 == 1 ? 0 : static_cast<std::uint32_t>(x * 7);
            source->setPixel32(x, y, (alpha << 24) | static_cast<std::uint32_t>(x * 0x030507 + y));
            background->setPixel32(x, y, static_cast<std::uint32_t>(0x80000000u + x * 0x01020304u));
        }
    for (double mirror : {1.0, -1.0}) {
        rt::BitmapData target(kWidth, 2, true, 0);
        rt::Canvas canvas(target);
        // An identity draw over the cleared target copies the translucent background.
        canvas.drawBitmap(*background, rt::DrawState());
        // The mirrored pass scales by −1 and shifts by kWidth, so source column kWidth − 1 − x
        // lands on x.
        canvas.drawBitmap(*source, rt::DrawState(rt::Matrix(mirror, 0, 0, 1, mirror < 0 ? kWidth : 0, 0)));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < kWidth; ++x) {
                std::uint32_t expected = background->pixels()[y * kWidth + x];
                int from = mirror < 0 ? kWidth - 1 - x : x;
                rt::Compositor::blend(expected, source->pixels()[y * kWidth + from]);
                ASSERT_EQ(target.pixels()[y * kWidth + x], expected) << "mirror " << mirror << " at " << x;
            }
    }
}

TEST(CanvasBitmapTest, TintAppliesToStraightColourBeforePremultiplying) {
    auto source = bitmapOf(2, 1, {0xFF804020, 0x80FF0000});
    rt::BitmapData target(2, 1, true, 0);
    // Red × 0.5 + 10, green + (−20), blue × 0 + 30. For 0xFF804020 that gives 128 × 0.5 + 10 = 74
    // (0x4A), 64 − 20 = 44 (0x2C) and 30 (0x1E).
    rt::ColorTransform tint(0.5, 1, 0, 1, 10, -20, 30, 0);
    rt::Canvas(target).drawBitmap(*source, rt::DrawState(rt::Matrix(), tint));
    EXPECT_EQ(target.pixels()[0], 0xFF4A2C1Eu);
    // Straight red 255 × 0.5 + 10 = 137.5 → 138, then premultiplied by alpha 0x80.
    EXPECT_EQ(target.pixels()[1], rt::BitmapData::premultiply(0x808A001E));
}

TEST(CanvasBitmapTest, HalfTransparentOverOpaqueBlendsAndKeepsTheTargetOpaque) {
    rt::BitmapData target(2, 1, false, 0xFF0000FF);
    rt::Canvas canvas(target);
    auto red = bitmapOf(1, 1, {0xFFFF0000});
    // Red at draw alpha 0.5 over blue gives red 0x80 and blue 0x7F, and the target's alpha stays
    // 0xFF.
    canvas.drawBitmap(*red, rt::DrawState(rt::Matrix(), rt::ColorTransform(), 0.5));
    auto halfWhite = bitmapOf(1, 1, {0x80FFFFFF});
    canvas.drawBitmap(*halfWhite, rt::DrawState(rt::Matrix(1, 0, 0, 1, 1, 0)));
    EXPECT_EQ(target.getPixel32(0, 0), 0xFF80007Fu);
    EXPECT_EQ(target.getPixel32(1, 0), 0xFF8080FFu);
}

TEST(CanvasBitmapTest, SubtreeDrawnThroughNestedMatricesColoursAndAlphas) {
    auto source = bitmapOf(2, 1, {A, B});
    // The parent scales by 2, shifts x by 1, zeroes red and halves alpha. The child's shift (1, 1)
    // becomes (3, 2), so the 2 × 1 source covers columns 3–6 of rows 2–3. Green 0xBB at half over
    // black gives 0x5E.
    rt::DrawState parent(rt::Matrix(2, 0, 0, 2, 1, 0), rt::ColorTransform(0, 1, 1, 1), 0.5);
    // The child's own translation applies before the parent's scale; its
    // alpha of 2 counts as 1 when drawing.
    rt::DrawState child = parent.child(rt::Matrix(1, 0, 0, 1, 1, 1), rt::ColorTransform(), 2);
    rt::BitmapData target(8, 5, false, 0xFF000000);
    rt::Canvas(target).drawBitmap(*source, child);
    std::uint32_t fadedA = 0xFF000000, fadedB = 0xFF005E00;  // red removed, then half over black
    std::vector<std::uint32_t> row(8, 0xFF000000);
    row[3] = row[4] = fadedA;
    row[5] = row[6] = fadedB;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(target.getPixel32(x, y), (y == 2 || y == 3) ? row[x] : 0xFF000000u) << x << "," << y;

    rt::BitmapData untouched(8, 5, true, 0);
    // A negative alpha draws nothing; the expected bounds are what inkBounds reports when no pixel
    // was inked.
    rt::Canvas(untouched).drawBitmap(*source, parent.child(rt::Matrix(), rt::ColorTransform(), -3));
    EXPECT_EQ(render_test::inkBounds(untouched), (rt::IntRect{8, 5, 0, 0}));
}

// A frame whose content has bounds (-10.5, -20.4, 30.2 × 40) becomes a 31 × 40
// texture with offset (-10, -20), drawn through a translation by (10, 20).
TEST(CanvasBitmapTest, TextureRoundingCasePutsThePixelsWhereTheyBelong) {
    rt::VectorItem outline;
    outline.box = rt::Rectangle(-10.5, -20.4, 30.2, 40);
    outline.fill = 0xFF336699;
    auto inner = bitmapOf(2, 2, {A, B, D, E});
    rt::DrawState texture(rt::Matrix(1, 0, 0, 1, 10, 20));

    rt::BitmapData frame(31, 40, true, 0);
    rt::Canvas canvas(frame);
    // The texture translation moves the box to (−0.5, −0.4) through (29.7, 39.6): column 29 is 0.7
    // covered and column 30 not at all.
    canvas.drawVector(outline, texture);
    // The child's shift cancels the texture's, so the 2 × 2 bitmap starts at frame (0, 0).
    canvas.drawBitmap(*inner, texture.child(rt::Matrix(1, 0, 0, 1, -10, -20)));
    // Whole-pixel content lands exactly.
    EXPECT_EQ(frame.getPixel32(0, 0), A);
    EXPECT_EQ(frame.getPixel32(1, 1), E);
    // The outline covers [-0.5, 29.7) × [-0.4, 39.6) of the frame.
    EXPECT_EQ(frame.getPixel32(2, 0), 0xFF336699u);
    EXPECT_EQ(frame.getPixel32(0, 20), 0xFF336699u);
    EXPECT_EQ(frame.getPixel32(28, 38), 0xFF336699u);
    EXPECT_EQ(frame.getPixel32(30, 10), 0u);
    EXPECT_NEAR(frame.getPixel32(29, 10) >> 24, 0.7 * 255, 1.5);  // 0.7 of the column covered
    EXPECT_NEAR(frame.getPixel32(10, 39) >> 24, 0.5 * 255, 1.5);  // the last row is 0.6 covered
}

TEST(CanvasBitmapTest, ClipRectangleLimitsEveryPrimitive) {
    auto source = bitmapOf(2, 2, {A, A, A, A});
    rt::BitmapData target(6, 6, true, 0);
    // The clip covers columns 2–4 and rows from 1 down, past the target's bottom.
    rt::Canvas canvas(target, rt::Rectangle(2, 1, 3, 10));
    // Scaled by 3, the source covers 0..6 on both axes, which the clip cuts to columns 2–4, rows
    // 1–5.
    canvas.drawBitmap(*source, rt::DrawState(rt::Matrix(3, 0, 0, 3, 0, 0)));
    rt::VectorItem rect;
    rect.box = rt::Rectangle(0, 0, 6, 6);
    rect.fill = B;
    // Shifted down 3, the rectangle covers rows 3–5 and paints over A there, as (4, 5) shows.
    canvas.drawVector(rect, rt::DrawState(rt::Matrix(1, 0, 0, 1, 0, 3)));
    EXPECT_EQ(render_test::inkBounds(target), (rt::IntRect{2, 1, 5, 6}));
    EXPECT_EQ(target.getPixel32(2, 1), A);
    EXPECT_EQ(target.getPixel32(4, 5), B);
}

// Under the sanitizers this also shows that no draw reads or writes outside its bitmaps.
TEST(CanvasBitmapTest, RandomDrawsNeverTouchPixelsOutsideTheClip) {
    // A fixed seed makes every run draw the same sequence.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    auto source = sixPixels();
    auto wide = std::make_shared<rt::BitmapData>(19, 11, true, 0x80FF8040);
    rt::BitmapData target(16, 12, true, 0xFF223344);
    rt::Canvas canvas(target, rt::Rectangle(3, 2, 9, 7));
    rt::VectorItem shape;
    shape.kind = rt::VectorItem::Kind::Ellipse;
    shape.box = rt::Rectangle(-2, -1, 5, 3);
    shape.fill = 0xC0FF0000;
    shape.stroke = 0xFF00FF00;
    shape.strokeWidth = 1.5;
    rt::TextBlock text;
    text.text = "1:2 $\u221E";
    for (int i = 0; i < 600; ++i) {
        // Scales are mostly 0.1 to 10, but every 50th draw ranges from 10⁻⁷ to 10⁷.
        double scale = std::pow(10.0, unit(random) * (i % 50 == 0 ? 7 : 1));
        // A random sign on the y scale mirrors half the draws. Rotations span ±180°, and
        // translations centre on the target.
        rt::Matrix m = rt::Matrix::fromTransform(scale, scale * (unit(random) > 0 ? 1 : -1), unit(random) * 180,
                                                 unit(random) * 20 + 8, unit(random) * 20 + 6);
        rt::DrawState state(m, rt::ColorTransform(1, unit(random) + 1, 1, 1, unit(random) * 50, 0, 0, 0), 0.7);
        switch (i % 4) {
            // Every other bitmap draw turns smoothing on (i % 8 is 0 or 1).
            case 0: canvas.drawBitmap(*source, state, i % 8 == 0); break;
            case 1: canvas.drawBitmap(*wide, state, i % 8 == 1); break;
            case 2: canvas.drawVector(shape, state); break;
            default: canvas.drawText(text, state); break;
        }
    }
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            if (x < 3 || x >= 12 || y < 2 || y >= 9) {
                ASSERT_EQ(target.getPixel32(x, y), 0xFF223344u) << x << "," << y;
            }
    // At least one pixel inside the clip must have changed.
    EXPECT_NE(render_test::inkBounds(target, 0xFF223344), (rt::IntRect{16, 12, 0, 0}));
}

TEST(CanvasBitmapTest, SmoothingBlendsNeighboursOnlyWhenAskedAndOffWholePixels) {
    auto source = bitmapOf(2, 1, {0xFF000000, 0xFFFFFFFF});
    // Enlarged four times across, the two texel centres land at x 2 and 6.
    rt::DrawState enlarged(rt::Matrix(4, 0, 0, 1, 0, 0));
    rt::BitmapData nearest(8, 1, false, 0), smooth(8, 1, false, 0);
    rt::Canvas(nearest).drawBitmap(*source, enlarged);
    rt::Canvas(smooth).drawBitmap(*source, enlarged, true);
    EXPECT_EQ(nearest.getPixel32(3, 0), 0xFF000000u);
    EXPECT_EQ(nearest.getPixel32(4, 0), 0xFFFFFFFFu);
    // Pixel centres 3.5 and 4.5 sit 3/8 and 5/8 of the way between the texel centres 2 and 6.
    EXPECT_EQ(smooth.getPixel32(3, 0), 0xFF5F5F5Fu);
    EXPECT_EQ(smooth.getPixel32(4, 0), 0xFF9F9F9Fu);
    // Pixels beyond the outer texel centres take the edge colour instead of blending with outside.
    EXPECT_EQ(smooth.getPixel32(0, 0), 0xFF000000u);
    EXPECT_EQ(smooth.getPixel32(7, 0), 0xFFFFFFFFu);

    rt::BitmapData shifted(4, 1, false, 0);
    // A whole-pixel shift samples texel centres exactly, so smoothing changes nothing. Pixel 3 is
    // untouched and still reads 0xFF000000 in this opaque target.
    rt::Canvas(shifted).drawBitmap(*source, rt::DrawState(rt::Matrix(1, 0, 0, 1, 1, 0)), true);
    EXPECT_EQ(pixelsOf(shifted), (std::vector<std::uint32_t>{0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFF000000}));
}

TEST(CanvasBitmapTest, DisposedSourceOrTargetIsAClearError) {
    auto source = sixPixels();
    rt::BitmapData target(4, 4);
    rt::Canvas canvas(target);
    // Disposing the source after the canvas exists still makes the next draw throw.
    source->dispose();
    EXPECT_THROW(canvas.drawBitmap(*source, rt::DrawState()), rt::DisposedBitmapError);

    auto live = sixPixels();
    target.dispose();
    EXPECT_THROW(canvas.drawBitmap(*live, rt::DrawState()), rt::DisposedBitmapError);
    rt::VectorItem rect;
    rect.fill = A;
    rect.box = rt::Rectangle(0, 0, 2, 2);
    EXPECT_THROW(canvas.drawVector(rect, rt::DrawState()), rt::DisposedBitmapError);
    // A disposed target also blocks making a new Canvas on it.
    EXPECT_THROW(rt::Canvas{target}, rt::DisposedBitmapError);
}

TEST(CanvasBitmapTest, DrawingABitmapIntoItselfReadsASnapshot) {
    auto bitmap = bitmapOf(3, 1, {A, B, C});
    // Reading each pixel after writing its left neighbour would give A A A. The result A A B shows
    // the source was read before the draw changed it.
    rt::Canvas(*bitmap).drawBitmap(*bitmap, rt::DrawState(rt::Matrix(1, 0, 0, 1, 1, 0)));
    EXPECT_EQ(pixelsOf(*bitmap), (std::vector<std::uint32_t>{A, A, B}));
}

}  // namespace

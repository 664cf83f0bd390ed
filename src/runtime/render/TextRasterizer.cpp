/*
 * Draws a text block clipped to the pixels its transformed box covers. Upright text at an even
 * scale turns the colour into one premultiplied value, fetches glyphs at the device pixel size and
 * blends their coverage masks at rounded pixel positions. Any other matrix fetches glyphs at a
 * clamped pixel size. It then maps each glyph image back into field units and draws it through
 * BitmapRasterizer, with the text colour applied as a tint.
 */
#include "TextRasterizer.h"

#include <algorithm>
#include <cmath>

#include "BitmapRasterizer.h"
#include "Compositor.h"
#include "PixelTransform.h"

namespace rt {

namespace {

// Glyphs are rasterised between these pixel sizes; beyond them they are scaled.
constexpr double kSmallestGlyph = 1;
constexpr double kLargestGlyph = 512;

// Upright means no rotation or skew, a equal to d within a relative 1e-9, and a positive, which
// forces d positive too. The glyph's pixel size must also lie within the range.
bool isUprightEvenScale(const Matrix& m, double size) {
    double pixelSize = size * m.d;
    return m.b == 0 && m.c == 0 && m.a > 0 && std::fabs(m.a - m.d) <= 1e-9 * m.d && pixelSize >= kSmallestGlyph &&
           pixelSize <= kLargestGlyph;
}

// Kept in a range where int conversion is defined: a line placed by an absurd
// box width lies far off every bitmap, and NaN goes there too.
int nearestPixel(double v) {
    constexpr double kLimit = 1 << 30;
    // The negated comparison sends NaN, as well as anything at or below −2^30, to the lower limit.
    if (!(v > -kLimit)) return -static_cast<int>(kLimit);
    return static_cast<int>(std::floor(std::min(v, kLimit) + 0.5));
}

ColorTransform tintOf(std::uint32_t argb) {
    auto channel = [argb](int shift) { return ((argb >> shift) & 0xFF) / 255.0; };
    // Each channel of the straight colour becomes a multiplier of its value over 255; for example,
    // 0x80 gives about 0.502.
    return ColorTransform(channel(16), channel(8), channel(0), channel(24));
}

}  // namespace

void TextRasterizer::draw(const Surface& target, Font& font, const TextBlock& block, const DrawState& state) {
    // The negated test also rejects a NaN size.
    if (!font.isLoaded() || !(block.size > 0)) return;
    Surface box = target;
    // The box is mapped to device space, and only the pixels it covers are drawable.
    box.clip = IntRect::covering(state.matrix.transformRect(Rectangle(0, 0, block.width, block.height)))
                   .intersect(target.clip);
    if (box.clip.isEmpty()) return;
    TextLayout layout(font, block);
    if (isUprightEvenScale(state.matrix, block.size))
        drawUpright(box, font, block, layout, state);
    else
        drawTransformed(box, font, block, layout, state);
}

void TextRasterizer::drawUpright(const Surface& target, Font& font, const TextBlock& block, const TextLayout& layout,
                                 const DrawState& state) {
    const Matrix& m = state.matrix;
    std::uint32_t color = PixelTransform(state.color).applyStraight(block.color);
    if ((color >> 24) == 0) return;
    for (const TextLayout::Line& line : layout.lines()) {
        double pen = line.x;
        // The baseline is rounded once per line; since a equals d, d alone scales y.
        int baseline = nearestPixel(m.d * line.baseline + m.ty);
        for (char32_t c : line.text) {
            // A glyph that cannot be had draws nothing, but the pen still advances.
            if (const Font::Glyph* glyph = font.glyph(c, block.size * m.d))
                blendGlyph(target, *glyph, nearestPixel(m.a * pen + m.tx) + glyph->left, baseline + glyph->top, color);
            // The pen advances in field units without rounding, and each glyph's position is
            // rounded separately, so rounding errors do not build up along a line.
            pen += font.advance(c, block.size);
        }
    }
}

void TextRasterizer::drawTransformed(const Surface& target, Font& font, const TextBlock& block,
                                     const TextLayout& layout, const DrawState& state) {
    const Matrix& m = state.matrix;
    // The scale is the square root of the matrix's area factor: scaling by 2 in x and 0.5 in y
    // gives 1.
    double scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    // Example: size 12 at scale 100 would be 1200 pixels, so it clamps to 512, and unitsPerPixel
    // is then 12 / 512.
    double pixelSize = std::clamp(block.size * scale, kSmallestGlyph, kLargestGlyph);
    double unitsPerPixel = block.size / pixelSize;
    // The state's colour transform is combined with the text colour as a tint, so one transform
    // carries both.
    PixelTransform color(state.color.after(tintOf(block.color)));
    if (color.isInvisible()) return;
    for (const TextLayout::Line& line : layout.lines()) {
        double pen = line.x;
        for (char32_t c : line.text) {
            if (const Font::Glyph* glyph = font.glyph(c, pixelSize)) {
                // The place matrix maps glyph-image pixels into field units at the pen and
                // baseline; m then maps them to the device.
                Matrix place(unitsPerPixel, 0, 0, unitsPerPixel, pen + glyph->left * unitsPerPixel,
                             line.baseline + glyph->top * unitsPerPixel);
                BitmapRasterizer::draw(target, glyph->image, m.after(place), color, true);
            }
            pen += font.advance(c, block.size);
        }
    }
}

void TextRasterizer::blendGlyph(const Surface& target, const Font::Glyph& glyph, int x, int y, std::uint32_t color) {
    const BitmapData& image = glyph.image;
    IntRect area = IntRect{x, y, x + image.width(), y + image.height()}.intersect(target.clip);
    if (area.isEmpty()) return;
    const std::uint32_t* mask = image.pixels();
    for (int row = area.top; row < area.bottom; ++row) {
        // The mask row is offset by the rows and columns the clip cut from the glyph's top and
        // left.
        const std::uint32_t* coverage = mask + static_cast<std::ptrdiff_t>(row - y) * image.width() + (area.left - x);
        // The glyph image's alpha byte is its coverage for each pixel.
        Compositor::blendSolid(target.row(row) + area.left, area.width(), color,
                               [coverage](int i) { return coverage[i] >> 24; });
    }
}

}  // namespace rt

#pragma once

#include "DrawState.h"
#include "Font.h"
#include "Surface.h"
#include "TextBlock.h"
#include "TextLayout.h"

namespace rt {

// Draws a text block, clipped to its box. Upright text at an even scale
// blends cached glyphs at whole-pixel pen positions; any other matrix draws
// the glyph images through the bitmap primitive, smoothed.
class TextRasterizer {
public:
    static void draw(const Surface& target, Font& font, const TextBlock& block, const DrawState& state);

private:
    static void drawUpright(const Surface& target, Font& font, const TextBlock& block, const TextLayout& layout,
                            const DrawState& state);
    static void drawTransformed(const Surface& target, Font& font, const TextBlock& block, const TextLayout& layout,
                                const DrawState& state);
    static void blendGlyph(const Surface& target, const Font::Glyph& glyph, int x, int y, std::uint32_t color);
};

}  // namespace rt

/*
 * Lays out text in one style: it splits the decoded text into lines, measures each line by summing
 * glyph advances, and places it by alignment. Baselines start one ascent below the top gutter and
 * step by the font's line height.
 */
#include "TextLayout.h"

#include <algorithm>

#include "runtime/core/Utf8.h"

namespace rt {

TextLayout::TextLayout(const Font& font, const TextBlock& block) {
    double lineHeight = font.lineHeight(block.size);
    double baseline = kGutter + font.ascent(block.size);
    for (std::u32string& text : splitLines(Utf8::decode(block.text))) {
        double width = 0;
        for (char32_t c : text) width += font.advance(c, block.size);
        textWidth_ = std::max(textWidth_, width);
        lines_.push_back(Line{std::move(text), lineX(block, width), baseline, width});
        baseline += lineHeight;
    }
    textHeight_ = lines_.empty() ? 0 : lineHeight * static_cast<double>(lines_.size());
}

std::vector<std::u32string> TextLayout::splitLines(const std::u32string& text) {
    std::vector<std::u32string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c != U'\n' && c != U'\r') {
            lines.back().push_back(c);
            continue;
        }
        // "\r\n" is consumed as a single break.
        if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
        lines.emplace_back();
    }
    // Empty text yields no lines and a height of 0. A trailing break still adds an empty line:
    // "a\n" gives two lines.
    if (text.empty()) lines.clear();
    return lines;
}

double TextLayout::lineX(const TextBlock& block, double lineWidth) {
    switch (block.align) {
        case TextAlign::Center:
            // Centring uses the full box width, ignoring gutters: a width of 100 and a line of 40
            // put the line at 30.
            return (block.width - lineWidth) / 2;
        case TextAlign::Right:
            // For Right, the same numbers give 100 − 2 − 40 = 58.
            return block.width - kGutter - lineWidth;
        case TextAlign::Left:
            break;
    }
    return kGutter;
}

}  // namespace rt

#pragma once

#include <string>
#include <vector>

#include "Font.h"
#include "TextBlock.h"

namespace rt {

// Where each line of a text block goes inside its box. Lines keep a gutter
// of 2 units from the box's edges, as text fields do, and are aligned
// between the gutters; the first baseline is one ascent below the top gutter.
class TextLayout {
public:
    struct Line {
        std::u32string text;
        double x;         // left end of the line
        double baseline;
        double width;
    };

    static constexpr double kGutter = 2;

    TextLayout(const Font& font, const TextBlock& block);

    const std::vector<Line>& lines() const { return lines_; }
    // The extent of the text itself, without gutters.
    double textWidth() const { return textWidth_; }
    double textHeight() const { return textHeight_; }

private:
    static std::vector<std::u32string> splitLines(const std::u32string& text);
    static double lineX(const TextBlock& block, double lineWidth);

    std::vector<Line> lines_;
    double textWidth_ = 0;
    double textHeight_ = 0;
};

}  // namespace rt

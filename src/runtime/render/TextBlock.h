#pragma once

#include <cstdint>
#include <string>

namespace rt {

enum class TextAlign { Left, Center, Right };

// What a text field shows: its text in one style inside its box, which runs
// from (0, 0) to (width, height) in the field's own coordinates.
struct TextBlock {
    std::string text;                  // UTF-8; "\n", "\r" and "\r\n" start a new line
    double size = 12;                  // em size, in the field's own units
    std::uint32_t color = 0xFF000000;  // straight ARGB
    TextAlign align = TextAlign::Left;
    double width = 100;
    double height = 100;
};

}  // namespace rt

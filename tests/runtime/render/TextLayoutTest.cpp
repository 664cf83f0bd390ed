/*
 * Checks how rt::TextLayout places the lines of a TextBlock: the horizontal offset for each
 * alignment within a 2-pixel gutter, baselines stacked by the font's line height, and the overall
 * text width and height.
 */
#include <gtest/gtest.h>

#include "runtime/render/TextLayout.h"

namespace {

rt::TextBlock blockOf(const std::string& text, rt::TextAlign align) {
    rt::TextBlock block;
    block.text = text;
    block.size = 16;
    block.align = align;
    block.width = 200;
    block.height = 100;
    return block;
}

TEST(TextLayoutTest, AlignsEachLineBetweenTheGutters) {
    rt::Font& font = rt::Font::defaultFont();
    for (rt::TextAlign align : {rt::TextAlign::Left, rt::TextAlign::Center, rt::TextAlign::Right}) {
        rt::TextLayout layout(font, blockOf("1234\n5", align));
        ASSERT_EQ(layout.lines().size(), 2u);
        for (const rt::TextLayout::Line& line : layout.lines()) {
            // Left starts each line at the 2-pixel gutter, Center ignores the gutter and splits
            // the slack evenly, and Right keeps 2 pixels from the 200-wide box's right edge.
            double expected = align == rt::TextAlign::Left     ? 2
                              : align == rt::TextAlign::Center ? (200 - line.width) / 2
                                                               : 200 - 2 - line.width;
            EXPECT_DOUBLE_EQ(line.x, expected);
        }
        EXPECT_DOUBLE_EQ(layout.textWidth(), layout.lines()[0].width);
    }
}

TEST(TextLayoutTest, StacksLinesByLineHeight) {
    rt::Font& font = rt::Font::defaultFont();
    // Each of "\r\n", "\r" and "\n" ends exactly one line, so this text gives four lines, while
    // empty text gives none at all.
    rt::TextLayout layout(font, blockOf("a\r\nb\rc\nd", rt::TextAlign::Left));
    ASSERT_EQ(layout.lines().size(), 4u);
    EXPECT_DOUBLE_EQ(layout.lines()[0].baseline, 2 + font.ascent(16));
    EXPECT_DOUBLE_EQ(layout.lines()[3].baseline - layout.lines()[2].baseline, font.lineHeight(16));
    EXPECT_DOUBLE_EQ(layout.textHeight(), 4 * font.lineHeight(16));
    EXPECT_TRUE(rt::TextLayout(font, blockOf("", rt::TextAlign::Left)).lines().empty());
}

}  // namespace

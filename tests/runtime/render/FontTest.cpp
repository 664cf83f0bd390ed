#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PixelGrid.h"
#include "runtime/core/Trace.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/Font.h"
#include "runtime/system/ScopedEnvironment.h"

namespace {

TEST(FontTest, DefaultFontHasTheGlyphsTheGameShows) {
    rt::Font& font = rt::Font::defaultFont();
    ASSERT_TRUE(font.isLoaded());
    for (char32_t c : std::u32string(U"Az09\u221E$/:")) {
        const rt::Font::Glyph* glyph = font.glyph(c, 20);
        ASSERT_NE(glyph, nullptr);
        EXPECT_GT(glyph->image.width(), 0) << static_cast<int>(c);
        EXPECT_LT(glyph->top, 0) << "drawn above the baseline";
        EXPECT_GT(font.advance(c, 20), 0);
    }
    EXPECT_EQ(font.glyph(U'A', 20), font.glyph(U'A', 20.1)) << "cached per quarter pixel";
    EXPECT_NEAR(font.advance(U'W', 40), 2 * font.advance(U'W', 20), 1e-9);
    EXPECT_GT(font.lineHeight(20), font.ascent(20));
}

TEST(FontTest, DefaultPathIsTheSettingElseAPlaceThatHasTheFont) {
    ScopedEnvironment environment;
    environment.set("VELK_FONT", "/somewhere/else/Sans.ttf");
    EXPECT_EQ(rt::Font::defaultPath(), "/somewhere/else/Sans.ttf");
    environment.set("VELK_FONT", nullptr);
    const std::string found = rt::Font::defaultPath();
    EXPECT_EQ(std::filesystem::path(found).filename(), "DejaVuSans.ttf");
    EXPECT_TRUE(std::filesystem::is_regular_file(found)) << found;
}

TEST(FontTest, MissingFontSaysSoOnceAndDrawsNothing) {
    std::vector<std::string> lines;
    auto previous = rt::Trace::setSink([&](std::string_view line) { lines.emplace_back(line); });
    rt::Font missing("/nonexistent/NoSuchFont.ttf");
    rt::BitmapData target(60, 30, true, 0);
    rt::TextBlock block;
    block.text = "Coins 12";
    rt::Canvas(target).drawText(block, rt::DrawState(), missing);
    rt::Canvas(target).drawText(block, rt::DrawState(), missing);
    rt::Trace::setSink(previous);

    EXPECT_FALSE(missing.isLoaded());
    EXPECT_EQ(missing.glyph(U'C', 12), nullptr);
    EXPECT_EQ(missing.advance(U'C', 12), 0);
    EXPECT_EQ(render_test::inkBounds(target), (rt::IntRect{60, 30, 0, 0}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/nonexistent/NoSuchFont.ttf"), std::string::npos);
    EXPECT_NE(lines[0].find("No such file or directory"), std::string::npos) << lines[0];
}

TEST(FontTest, GarbageFontFileIsTreatedAsMissing) {
    std::string path = ::testing::TempDir() + "garbage-font.ttf";
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("this is not a font at all", f);
        std::fclose(f);
    }
    auto previous = rt::Trace::setSink([](std::string_view) {});
    rt::Font garbage(path);
    rt::Trace::setSink(previous);
    EXPECT_FALSE(garbage.isLoaded());
    std::remove(path.c_str());
}

}  // namespace

/*
 * Tests loading, caching and drawing of TrueType fonts through rt::Font, including how broken
 * files are reported and refused. The tests start from the system's DejaVu Sans, found through
 * Font::defaultPaths with VELK_FONT cleared, and write altered copies into a fresh temporary
 * directory. Small helpers read the file's table directory, using its big-endian numbers, to cut,
 * rename, empty or scramble single tables. Messages are caught from standard error or from a Trace
 * sink and searched for the path and the problem named.
 */
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PixelGrid.h"
#include "runtime/core/ShownWord.h"
#include "runtime/core/Trace.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/Font.h"
#include "runtime/system/ScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<char>;

// The DejaVu Sans the system has, whatever VELK_FONT says.
std::string systemFont() {
    ScopedEnvironment environment;
    environment.set("VELK_FONT", nullptr);
    const std::vector<std::string> paths = rt::Font::defaultPaths();
    // An empty string comes back when defaultPaths finds nothing, which SetUp reports as a missing
    // font.
    return paths.empty() ? std::string() : paths.front();
}

Bytes readBytes(const std::string& path) {
    // A path that cannot be opened yields an empty vector.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t bigEndian(const Bytes& data, std::size_t at) {
    std::uint32_t value = 0;
    // Four bytes from `at`, most significant first: bytes 00 01 00 0C give 0x0001000C.
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(data[at + i]);
    return value;
}

// The directory record of a table in a TrueType file: tag, checksum, offset, length.
std::size_t tableRecord(const Bytes& font, const std::string& tag) {
    // The table count is the high 16 bits of the word at offset 4; records follow the 12-byte
    // header, 16 bytes each. A missing tag fails the test and returns 0, which points at the
    // header.
    const std::size_t tables = bigEndian(font, 4) >> 16;
    for (std::size_t record = 12; record < 12 + 16 * tables; record += 16)
        if (std::string(font.data() + record, 4) == tag) return record;
    ADD_FAILURE() << "no table " << tag;
    return 0;
}

// Every `step`th byte of the table from `from` on replaced by noise, its
// directory record kept: most glyphs keep their layout, with some numbers gone wrong.
void damage(Bytes& font, const std::string& tag, std::uint32_t step, std::uint32_t from = 0) {
    const std::size_t record = tableRecord(font, tag);
    // A table's offset and length sit 8 and 12 bytes into its record.
    const std::uint32_t offset = bigEndian(font, record + 8), length = bigEndian(font, record + 12);
    // A fixed seed produces the same noise on every run, so a failure can be repeated.
    std::minstd_rand noise(7);
    for (std::uint32_t i = from; i < length; i += step) font[offset + i] = static_cast<char>(noise());
}

// Where the outline of `glyph` starts in the glyf table, from the loca table.
std::uint32_t outlineStart(const Bytes& font, std::uint32_t glyph) {
    const std::size_t head = bigEndian(font, tableRecord(font, "head") + 8);
    const std::size_t loca = bigEndian(font, tableRecord(font, "loca") + 8);
    const bool longOffsets = font[head + 51] != 0;  // indexToLocFormat
    // Long offsets are stored as 32-bit values; short ones as 16-bit halves, read here as the top
    // half of a 4-byte word and doubled, so a stored 0x0040 gives 128.
    return longOffsets ? bigEndian(font, loca + 4 * glyph) : 2 * (bigEndian(font, loca + 2 * glyph) >> 16);
}

// The font with a table's tag changed in its directory.
Bytes renamed(Bytes font, const std::string& tag) {
    // Only the tag changes: the table's bytes stay in the file, but a lookup by its name no longer
    // finds it.
    std::copy_n("gone", 4, font.begin() + static_cast<std::ptrdiff_t>(tableRecord(font, tag)));
    return font;
}

// The font with a table's length 0 in its directory.
Bytes emptied(Bytes font, const std::string& tag) {
    // Zeroes the 4-byte length field at record offset 12, leaving the offset and the table's data
    // untouched.
    std::fill_n(font.begin() + static_cast<std::ptrdiff_t>(tableRecord(font, tag) + 12), 4, 0);
    return font;
}

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velk-font-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so the created directory's name is read back from
        // `pattern`.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        dejaVu_ = systemFont();
        ASSERT_FALSE(dejaVu_.empty()) << "no DejaVu Sans on this system";
    }
    void TearDown() override {
        // Clears any installed path a test set, so later tests do not see it, and removes the
        // written files.
        rt::Font::setInstalledPath("");
        fs::remove_all(dir_);
    }

    std::string write(const std::string& name, const Bytes& bytes) const {
        const std::string path = (dir_ / name).string();
        // The stream is a temporary, so the file is closed before the path is returned.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    fs::path dir_;
    std::string dejaVu_;
};

// Text drawn with `font` upright and turned: the ink it leaves.
rt::IntRect inkOfText(rt::Font& font, const std::string& text) {
    // The target is transparent, so inkBounds with its default background finds every drawn pixel.
    rt::BitmapData target(400, 200, true, 0);
    rt::TextBlock block;
    block.text = text;
    block.size = 20;
    block.width = 380;
    block.height = 60;
    rt::Canvas(target).drawText(block, rt::DrawState(), font);
    // The second pass goes through a transformed DrawState, covering the scaled and turned glyph
    // path as well as the plain one.
    rt::Canvas(target).drawText(block, rt::DrawState(rt::Matrix::fromTransform(1.5, 1.5, 20, 10, 80)), font);
    return render_test::inkBounds(target);
}

TEST_F(FontTest, DefaultFontHasTheGlyphsTheGameShows) {
    rt::Font& font = rt::Font::defaultFont();
    ASSERT_TRUE(font.isLoaded());
    // One glyph of each kind shown: letters, digits, the infinity sign and punctuation; each must
    // have an image, sit above the baseline and advance.
    for (char32_t c : std::u32string(U"Az09\u221E$/:")) {
        const rt::Font::Glyph* glyph = font.glyph(c, 20);
        ASSERT_NE(glyph, nullptr);
        EXPECT_GT(glyph->image.width(), 0) << static_cast<int>(c);
        EXPECT_LT(glyph->top, 0) << "drawn above the baseline";
        EXPECT_GT(font.advance(c, 20), 0);
    }
    EXPECT_EQ(font.glyph(U'A', 20), font.glyph(U'A', 20.1)) << "cached per quarter pixel";
    // Advances scale linearly with size, so size 40 gives twice size 20 within rounding.
    EXPECT_NEAR(font.advance(U'W', 40), 2 * font.advance(U'W', 20), 1e-9);
    EXPECT_GT(font.lineHeight(20), font.ascent(20));
}

// A glyph at a fractional size is scaled as asked, not rounded to whole pixels per em.
TEST_F(FontTest, GlyphsGrowWithEveryQuarterPixel) {
    rt::Font& font = rt::Font::defaultFont();
    ASSERT_TRUE(font.isLoaded());
    // Sums the alpha of every pixel in the glyph's image as a measure of its ink.
    const auto ink = [&](double size) {
        const rt::BitmapData& image = font.glyph(U'H', size)->image;
        std::uint64_t sum = 0;
        for (int i = 0; i < image.width() * image.height(); ++i) sum += image.pixels()[i] >> 24;
        return sum;
    };
    // Compares 40, 40.25, 40.5 and 40.75 each with the next quarter; equal sums would mean sizes
    // were snapped to a coarser step.
    for (double size = 40; size < 41; size += 0.25) EXPECT_LT(ink(size), ink(size + 0.25)) << size;
}

TEST_F(FontTest, DefaultPathsAreTheSettingTheInstalledFontThenThePlacesThatHaveIt) {
    ScopedEnvironment environment;
    // A copy under the installed name, so the installed path points at a real file.
    const std::string installed = write("DejaVuSans.ttf", readBytes(dejaVu_));
    rt::Font::setInstalledPath(installed);
    environment.set("VELK_FONT", "/somewhere/else/Sans.ttf");
    std::vector<std::string> paths = rt::Font::defaultPaths();
    ASSERT_GE(paths.size(), 3u);
    EXPECT_EQ(paths[0], "/somewhere/else/Sans.ttf") << "named, even where it is missing";
    EXPECT_EQ(paths[1], installed);

    environment.set("VELK_FONT", nullptr);
    // With VELK_FONT unset, a missing installed file is left out, and every remaining entry must
    // be an existing DejaVuSans.ttf.
    rt::Font::setInstalledPath((dir_ / "missing/DejaVuSans.ttf").string());
    paths = rt::Font::defaultPaths();
    ASSERT_FALSE(paths.empty());
    for (const std::string& found : paths) {
        EXPECT_EQ(fs::path(found).filename(), "DejaVuSans.ttf");
        EXPECT_TRUE(fs::is_regular_file(found)) << found;
    }
}

TEST_F(FontTest, MissingFontSaysSoOnceAndDrawsNothing) {
    std::vector<std::string> lines;
    // Trace lines go to this sink during the test; the previous sink is put back afterwards.
    auto previous = rt::Trace::setSink([&](std::string_view line) { lines.emplace_back(line); });
    testing::internal::CaptureStderr();
    rt::Font missing("/nonexistent/NoSuchFont.ttf");
    rt::BitmapData target(60, 30, true, 0);
    rt::TextBlock block;
    block.text = "Coins 12";
    rt::Canvas(target).drawText(block, rt::DrawState(), missing);
    // A second draw with the same missing font must not add a second message.
    rt::Canvas(target).drawText(block, rt::DrawState(), missing);
    const std::string said = testing::internal::GetCapturedStderr();
    rt::Trace::setSink(previous);

    EXPECT_FALSE(missing.isLoaded());
    EXPECT_EQ(missing.glyph(U'C', 12), nullptr);
    EXPECT_EQ(missing.advance(U'C', 12), 0);
    // {60, 30, 0, 0} is inkBounds' starting value, left unchanged when no pixel differs from
    // transparent.
    EXPECT_EQ(render_test::inkBounds(target), (rt::IntRect{60, 30, 0, 0}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/nonexistent/NoSuchFont.ttf"), std::string::npos);
    EXPECT_NE(lines[0].find("No such file or directory"), std::string::npos) << lines[0];
    // The same message also reaches standard error with the program's prefix.
    EXPECT_EQ(said, "velkandrost: " + lines[0] + "\n");
}

// A font cut short, one whose letters have no outlines, or a file that is no
// font, is refused by name on standard error and draws nothing.
TEST_F(FontTest, ACutHollowOrFalseFontIsRefusedByNameAndDrawsNothing) {
    const Bytes dejaVu = readBytes(dejaVu_);
    const auto cut = [&](std::size_t length) { return Bytes(dejaVu.begin(), dejaVu.begin() + length); };
    // FreeType alone would leave this table out and load a font without outlines.
    Bytes glyphsPastTheEnd = dejaVu;
    const std::size_t glyf = tableRecord(glyphsPastTheEnd, "glyf");
    // A glyf length one byte more than remains after its offset, so the table ends just past the
    // file's end.
    const std::uint32_t pastTheEnd = static_cast<std::uint32_t>(dejaVu.size()) - bigEndian(dejaVu, glyf + 8) + 1;
    // Writes that length big-endian into the record's length field at offset 12.
    for (int i = 0; i < 4; ++i) glyphsPastTheEnd[glyf + 12 + i] = static_cast<char>(pastTheEnd >> (24 - 8 * i));
    const std::string text = "A text file: it has nothing of a font, and no table directory.\n";
    const struct {
        const char* name;
        Bytes bytes;
        const char* problem;
    } cases[] = {
        {"cut-1000.ttf", cut(1000), "is cut short"},
        {"cut-20000.ttf", cut(20000), "is cut short"},
        {"cut-200000.ttf", cut(200000), "is cut short"},
        {"glyphs-past-the-end.ttf", glyphsPastTheEnd, "is cut short (its table glyf passes the end of the file)"},
        // FreeType opens these without an error, and finds no glyphs or only empty ones.
        {"glyf-renamed.ttf", renamed(dejaVu, "glyf"), "has no outline for the letter \"A\""},
        {"glyf-empty.ttf", emptied(dejaVu, "glyf"), "has no outline for the letter \"A\""},
        {"maxp-renamed.ttf", renamed(dejaVu, "maxp"), "has no outline for the letter \"A\""},
        {"maxp-empty.ttf", emptied(dejaVu, "maxp"), "has no outline for the letter \"A\""},
        {"notes.ttf", Bytes(text.begin(), text.end()), "not a"},
    };
    // Each case is written under its own name, loaded and drawn; it must stay unloaded, leave no
    // ink, and name its path, its problem and that it is not used.
    for (const auto& c : cases) {
        const std::string path = write(c.name, c.bytes);
        testing::internal::CaptureStderr();
        rt::Font font(path);
        const rt::IntRect ink = inkOfText(font, "Coins: 99 \u221E Level 9");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(font.isLoaded()) << c.name;
        EXPECT_TRUE(ink.isEmpty()) << c.name;
        EXPECT_NE(said.find("velkandrost: font " + rt::shownPath(path) + " "), std::string::npos) << said;
        EXPECT_NE(said.find(c.problem), std::string::npos) << said;
        EXPECT_NE(said.find("it is not used"), std::string::npos) << said;
    }
}

// Outlines damaged behind a sound table directory: every glyph of the texts
// the game shows, at its sizes, draws something of a glyph's size or nothing.
// The first 100 glyphs, DejaVu's ASCII, are kept whole: a font without the
// outlines of its letters and digits is refused.
TEST_F(FontTest, DamagedGlyphDataNeverBreaksDrawing) {
    Bytes damaged = readBytes(dejaVu_);
    // Every 200th byte from glyph 100's outline onward is scrambled, leaving the first 100 glyphs
    // and the table directory intact.
    damage(damaged, "glyf", 200, outlineStart(damaged, 100));
    rt::Font font(write("damaged.ttf", damaged));
    ASSERT_TRUE(font.isLoaded()) << "its table directory is sound";
    // Every code point from space up to U+27FF at three sizes must give a glyph no wider or taller
    // than 8 times the size.
    for (double size : {11.0, 20.0, 56.0})
        for (char32_t c = 0x20; c < 0x2800; ++c) {
            const rt::Font::Glyph* glyph = font.glyph(c, size);
            ASSERT_NE(glyph, nullptr);
            EXPECT_LE(glyph->image.width(), 8 * size) << "U+" << std::hex << static_cast<int>(c);
            EXPECT_LE(glyph->image.height(), 8 * size) << "U+" << std::hex << static_cast<int>(c);
        }
    // Drawing damaged glyphs, upright and turned, must finish without failing.
    inkOfText(font, "Coins: 99 \u221E Level 9 \u2026\u25B6\u2726");
}

TEST_F(FontTest, TheFirstFontThatLoadsIsTakenElseTheGameSaysTextIsNotDrawn) {
    const Bytes dejaVu = readBytes(dejaVu_);
    const std::string cut = write("cut.ttf", Bytes(dejaVu.begin(), dejaVu.begin() + 20000));
    const std::string hollow = write("hollow.ttf", renamed(dejaVu, "glyf"));
    const std::string missing = (dir_ / "missing.ttf").string();

    testing::internal::CaptureStderr();
    // Tried in order: the cut and hollow files fail to load, the missing one cannot be read, and
    // DejaVu loads.
    std::unique_ptr<rt::Font> font = rt::Font::firstLoaded({cut, hollow, missing, dejaVu_});
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(font->isLoaded());
    EXPECT_FALSE(inkOfText(*font, "Coins").isEmpty());
    const std::size_t cutSaid = said.find("velkandrost: font " + rt::shownPath(cut) + " is cut short");
    EXPECT_NE(cutSaid, std::string::npos) << said;
    // Each search starts at the previous hit, so the messages must appear in the order of the
    // list.
    const std::size_t hollowSaid = said.find("velkandrost: font " + rt::shownPath(hollow) + " has no outline", cutSaid);
    EXPECT_NE(hollowSaid, std::string::npos) << said;
    EXPECT_NE(said.find("velkandrost: font " + rt::shownPath(missing) + " cannot be read", hollowSaid),
              std::string::npos)
        << said;
    // The font that loads is not mentioned, and no final warning is given.
    EXPECT_EQ(said.find(dejaVu_), std::string::npos) << said;
    EXPECT_EQ(said.find("text will not be drawn"), std::string::npos) << said;

    testing::internal::CaptureStderr();
    // With no file loading, a font object still comes back, unloaded, and the overall warning is
    // printed.
    font = rt::Font::firstLoaded({cut});
    said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(font->isLoaded());
    EXPECT_TRUE(inkOfText(*font, "Coins").isEmpty());
    EXPECT_NE(said.find("velkandrost: no DejaVu Sans font could be loaded"), std::string::npos) << said;
    EXPECT_NE(said.find("text will not be drawn"), std::string::npos) << said;
}

}  // namespace

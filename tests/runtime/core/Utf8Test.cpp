/*
 * Checks rt::Utf8. decode turns bytes into code points, with U+FFFD for malformed parts. encode
 * writes one code point and replaces surrogates and values past U+10FFFF. lastCharacterStart gives
 * the byte offset where the final character begins.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "runtime/core/Utf8.h"

namespace {

TEST(Utf8Test, DecodesAndReplacesMalformedSequences) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // A sequence cut short gives one U+FFFD per leftover byte, so "a" followed by two bytes of a
    // three-byte character decodes to "a" and two replacements. An overlong or surrogate form
    // gives a single replacement.
    const Case cases[] = {
        {"Coins: 12$", U"Coins: 12$"},
        {"\xE2\x88\x9E/3", U"\u221E/3"},                  // ∞
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xE2\x88", U"a\uFFFD\uFFFD"},                  // cut short
        {"\xC0\xAF", U"\uFFFD"},                          // overlong
        {"\xED\xA0\x80", U"\uFFFD"},                      // surrogate
        {"\xFFx", U"\uFFFDx"},
        {"\xE2x", U"\uFFFDx"},                            // continuation missing
    };
    for (const Case& c : cases) EXPECT_EQ(rt::Utf8::decode(c.in), c.out) << c.in;
}

TEST(Utf8Test, EncodesOneCodePointAndReplacesWhatIsNoCharacter) {
    struct Case {
        char32_t in;
        std::string out;
    };
    const Case cases[] = {
        {U'7', "7"},
        {0x7F, "\x7F"},
        {0xE9, "\xC3\xA9"},                // é
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x4F60, "\xE4\xBD\xA0"},         // 你
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},         // surrogate
        {0x110000, "\xEF\xBF\xBD"},
        {0xFFFFFFFF, "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::Utf8::encode(c.in), c.out) << std::hex << static_cast<std::uint32_t>(c.in);
        // A replaced value decodes to U+FFFD rather than to the input, so only the cases that
        // encoded normally are round-tripped.
        if (c.out != "\xEF\xBF\xBD") {
            EXPECT_EQ(rt::Utf8::decode(c.out), std::u32string(1, c.in)) << "round trip";
        }
    }
}

TEST(Utf8Test, FindsWhereTheLastCharacterBegins) {
    struct Case {
        std::string in;
        std::size_t start;
    };
    // A malformed tail counts byte by byte. After a cut-short lead, the stray last byte starts a
    // character alone. A fourth continuation after a complete three-byte character starts at
    // offset 3. Empty input gives 0.
    const Case cases[] = {
        {"", 0},
        {"12", 1},
        {"a\xC3\xA9", 1},
        {"\xE4\xBD\xA0", 0},
        {"x\xF0\x9F\x98\x80", 1},
        {"\xEF\xBF\xBD", 0},              // U+FFFD itself is a character
        {"a\xE2\x88", 2},                  // cut short: the stray byte alone
        {"\xC0\xAF", 1},                   // overlong
        {"\xED\xA0\x80", 2},              // surrogate
        {"\x80\x80\x80\x80\x80", 4},    // continuations without a lead
        {"\xE2\x88\x9E\x9E", 3},         // one continuation too many
    };
    for (const Case& c : cases) EXPECT_EQ(rt::Utf8::lastCharacterStart(c.in), c.start) << c.in;
}

}  // namespace

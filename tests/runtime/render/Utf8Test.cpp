/*
 * Checks that rt::Utf8::decode turns UTF-8 bytes into code points, replacing each malformed part
 * (cut short, overlong, surrogate, invalid lead or missing continuation) with U+FFFD instead of
 * failing, while valid bytes after a bad one still decode.
 */
#include <gtest/gtest.h>

#include "runtime/render/Utf8.h"

namespace {

TEST(Utf8Test, DecodesAndReplacesMalformedSequences) {
    struct Case {
        std::string in;
        std::u32string out;
    };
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

}  // namespace

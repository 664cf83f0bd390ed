/*
 * Checks the number conversions in rt. toInt and toUint truncate and then wrap modulo 2^32.
 * parseNumber reads trimmed decimal or hex text and gives NaN for anything else. numberToString
 * prints the shortest decimal, switching to exponent form at the extremes. mathRound sends halves
 * upward.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "runtime/core/Number.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each value is truncated toward zero and taken modulo 2^32 into the signed range. For example,
// 4294967297.5 truncates to 4294967297, and less 2^32 that is 1; -2147483649 plus 2^32 is
// 2147483647. The double 1e300 is a multiple of 2^32, so it wraps to 0.
TEST(NumberTest, ToIntTruncatesWrapsAndMapsNonFiniteToZero) {
    struct Case { double in; std::int32_t out; };
    const Case cases[] = {
        {2.9, 2}, {-2.9, -2}, {0.0, 0}, {-0.0, 0}, {kNaN, 0}, {kInf, 0}, {-kInf, 0},
        {2147483647.0, 2147483647}, {2147483648.0, -2147483647 - 1}, {4294967296.0, 0},
        {4294967297.5, 1}, {-2147483649.0, 2147483647}, {1e300, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::toInt(c.in), c.out) << c.in;
}

TEST(NumberTest, ToUintWrapsNegativeNumbers) {
    EXPECT_EQ(rt::toUint(-1.0), 4294967295u);
    // -1.5 truncates to -1 before wrapping, giving 2^32 - 1.
    EXPECT_EQ(rt::toUint(-1.5), 4294967295u);
    EXPECT_EQ(rt::toUint(4294967296.0 + 7), 7u);
    EXPECT_EQ(rt::toUint(kNaN), 0u);
}

TEST(NumberTest, ParseNumberFollowsThePlatformRules) {
    struct Case { const char* in; double out; };
    const Case cases[] = {
        {"4.7", 4.7}, {" 12 ", 12}, {"", 0}, {"   ", 0}, {"0x10", 16}, {"-2.9", -2.9},
        {"+3", 3}, {"1e3", 1000}, {".5", 0.5}, {"5.", 5}, {"-Infinity", -kInf}, {"\n7\t", 7},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::parseNumber(c.in), c.out) << '"' << c.in << '"';
    // Trailing junk, a bare prefix or exponent, and lowercase inf or nan are all refused, while
    // "-Infinity" in the cases above is read.
    for (const char* bad : {"abc", "12abc", "0x", "0xZZ", "1e", "--1", ".", "1 2", "inf", "nan"})
        EXPECT_TRUE(std::isnan(rt::parseNumber(bad))) << '"' << bad << '"';
}

TEST(NumberTest, NumberToStringIsShortestDecimal) {
    struct Case { double in; const char* out; };
    // Plain digits are printed up to 1e20 and exponent form from 1e21; likewise 0.000001 stays
    // plain while 1e-7 switches. Negative zero prints as 0.
    const Case cases[] = {
        {3000, "3000"}, {0.1, "0.1"}, {-2.5, "-2.5"}, {0, "0"}, {-0.0, "0"}, {kNaN, "NaN"},
        {kInf, "Infinity"}, {-kInf, "-Infinity"}, {1e21, "1e+21"}, {1e20, "100000000000000000000"},
        {0.000001, "0.000001"}, {1e-7, "1e-7"}, {123.456, "123.456"}, {0.1 + 0.2, "0.30000000000000004"},
        {99999, "99999"}, {-1.5e-10, "-1.5e-10"},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::numberToString(c.in), c.out);
}

TEST(NumberTest, MathRoundSendsHalvesTowardPositiveInfinity) {
    struct Case { double in; double out; };
    // 0.49999999999999994 plus 0.5 rounds to exactly 1.0 in doubles, so the expected 0 rules out
    // computing floor(x + 0.5). -0.5 goes up to 0.
    const Case cases[] = {
        {-10.5, -10}, {10.5, 11}, {-10.4, -10}, {-10.6, -11}, {0.49999999999999994, 0},
        {-20.4, -20}, {2.5, 3}, {-0.5, 0}, {1e300, 1e300},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::mathRound(c.in), c.out) << c.in;
    EXPECT_TRUE(std::isnan(rt::mathRound(kNaN)));
}

}  // namespace

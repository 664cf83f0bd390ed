/*
 * Runs LaunchOptions::parse on argument lists and checks the fields it fills. It checks that frame
 * counts and seeds are read as exact integers up to INT64_MAX and UINT64_MAX. It also checks that
 * malformed input throws std::invalid_argument naming the offending option.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/platform/LaunchOptions.h"

namespace {

TEST(LaunchOptionsTest, ParsesEveryOption) {
    auto o = rt::LaunchOptions::parse({"--headless", "--frames", "120", "--seed", "7", "--input", "in.txt",
                                       "--screenshot", "s.png", "--save-dir", "/tmp/x", "--lang", "zh", "--touch"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.inputFile, "in.txt");
    EXPECT_EQ(o.screenshotFile, "s.png");
    EXPECT_EQ(o.saveDir, "/tmp/x");
    EXPECT_EQ(o.lang, "zh");
    EXPECT_TRUE(o.touch);
}

TEST(LaunchOptionsTest, CountsAndSeedsAreReadExactlyOverTheirWholeRange) {
    EXPECT_EQ(rt::LaunchOptions::parse({"--frames", "9223372036854775807"}).frames, INT64_MAX);
    EXPECT_EQ(rt::LaunchOptions::parse({"--frames", "0"}).frames, 0);
    // Without --frames the count stays -1, which is distinct from an explicit 0.
    EXPECT_EQ(rt::LaunchOptions::parse({}).frames, -1);
    EXPECT_EQ(rt::LaunchOptions::parse({"--seed", "18446744073709551615"}).seed, UINT64_MAX);
    // Above 2^53 a double would read both as the same seed.
    EXPECT_EQ(rt::LaunchOptions::parse({"--seed", "9007199254740993"}).seed, 9007199254740993u);
}

TEST(LaunchOptionsTest, RejectsBadInputNamingTheOption) {
    // Each entry is refused for one of these reasons: a missing or empty value; a negative,
    // fractional, exponent, infinite, signed, space-padded or hex number; a value one past the
    // type's maximum; an unaccepted language; or an unknown option.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "-3"},
        {"--frames", "2.5"},
        {"--frames", "x"},
        {"--frames", ""},
        {"--frames", "9223372036854775808"},
        {"--frames", "1e19"},
        {"--frames", "1e30"},
        {"--frames", "Infinity"},
        {"--frames", "+5"},
        {"--frames", " 5"},
        {"--seed", "18446744073709551616"},
        {"--seed", "0x10"},
        {"--lang", "fr"},
        {"--bogus"},
    };
    for (const auto& args : bad) {
        try {
            rt::LaunchOptions::parse(args);
            // args[1] is read only when present, since {"--frames"} and {"--bogus"} have one
            // element.
            ADD_FAILURE() << "accepted: " << args[0] << " " << (args.size() > 1 ? args[1] : "");
        } catch (const std::invalid_argument& e) {
            // args[0] is the option itself, so every message must name it.
            EXPECT_NE(std::string(e.what()).find(args[0]), std::string::npos) << e.what();
        }
    }
}

}  // namespace

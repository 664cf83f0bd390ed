#include <gtest/gtest.h>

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

TEST(LaunchOptionsTest, RejectsBadInput) {
    for (auto args : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "-3"}, {"--frames", "2.5"}, {"--frames", "x"}, {"--lang", "fr"}, {"--bogus"}})
        EXPECT_THROW(rt::LaunchOptions::parse(args), std::invalid_argument) << args[0];
}

}  // namespace

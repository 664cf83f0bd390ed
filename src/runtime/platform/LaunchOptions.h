#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// The command line of the game binary.
struct LaunchOptions {
    bool headless = false;
    bool help = false;
    bool touch = false;
    std::int64_t frames = -1;  // ticks to run; -1 until the program quits
    std::optional<std::uint64_t> seed;
    std::string inputFile;
    std::string screenshotFile;
    std::string saveDir;
    std::string lang;

    // Throws std::invalid_argument with a message naming the bad option.
    static LaunchOptions parse(const std::vector<std::string>& args);
    static std::string usage();
};

}  // namespace rt

/*
 * Turns command-line arguments into LaunchOptions and supplies the usage text. An unknown option,
 * a missing value or a bad number throws invalid_argument with a readable message. Options are
 * read left to right, and a repeated option overwrites the earlier one.
 */
#include "LaunchOptions.h"

#include <limits>
#include <stdexcept>

#include "runtime/core/ShownWord.h"
#include "runtime/core/WholeNumber.h"

namespace rt {

namespace {

// The largest value that still fits the signed frame count after the cast in parse().
constexpr auto kMostFrames = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

std::uint64_t parseWhole(const std::string& option, const std::string& text, std::uint64_t largest) {
    std::optional<std::uint64_t> n = parseWholeNumber(text);
    // Text that is not a whole number and numbers above largest both throw, naming the option and
    // the text.
    if (!n || *n > largest)
        throw std::invalid_argument(option + " needs a whole number from 0 to " + std::to_string(largest) +
                                    ", not " + shownWord(text));
    return *n;
}

}  // namespace

LaunchOptions LaunchOptions::parse(const std::vector<std::string>& args) {
    LaunchOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as this option's value and moves i past it, so the value is
        // never read as an option; an option given last throws.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--touch") o.touch = true;
        else if (a == "--frames") o.frames = static_cast<std::int64_t>(parseWhole(a, value(), kMostFrames));
        else if (a == "--seed") o.seed = parseWhole(a, value(), std::numeric_limits<std::uint64_t>::max());
        else if (a == "--input") o.inputFile = value();
        else if (a == "--screenshot") o.screenshotFile = value();
        else if (a == "--save-dir") o.saveDir = value();
        else if (a == "--lang") {
            // The value is stored before the check, but any other language throws, so parse never
            // returns it.
            o.lang = value();
            if (o.lang != "zh" && o.lang != "en") throw std::invalid_argument("--lang takes zh or en");
        } else {
            throw std::invalid_argument("unknown option " + shownWord(a));
        }
    }
    return o;
}

std::string LaunchOptions::usage() {
    return "usage: velkandrost [options]\n"
           "  --headless         run without a window; without --frames, until the game quits\n"
           "  --frames N         stop after N ticks\n"
           "  --seed S           fix the random source\n"
           "  --input FILE       replay timed input from FILE\n"
           "  --screenshot FILE  write the last frame to FILE as PNG\n"
           "  --save-dir DIR     keep saved progress in DIR\n"
           "  --lang zh|en       choose the language edition\n"
           "  --touch            the mouse acts as a finger\n"
           "  --help             show this text\n";
}

}  // namespace rt

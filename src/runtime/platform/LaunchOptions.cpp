#include "LaunchOptions.h"

#include <stdexcept>

#include "runtime/core/Number.h"

namespace rt {

namespace {

std::uint64_t parseCount(const std::string& option, const std::string& text) {
    double n = parseNumber(text);
    if (text.empty() || !(n >= 0) || n != static_cast<double>(static_cast<std::uint64_t>(n)))
        throw std::invalid_argument(option + " needs a whole number, not \"" + text + "\"");
    return static_cast<std::uint64_t>(n);
}

}  // namespace

LaunchOptions LaunchOptions::parse(const std::vector<std::string>& args) {
    LaunchOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--touch") o.touch = true;
        else if (a == "--frames") o.frames = static_cast<std::int64_t>(parseCount(a, value()));
        else if (a == "--seed") o.seed = parseCount(a, value());
        else if (a == "--input") o.inputFile = value();
        else if (a == "--screenshot") o.screenshotFile = value();
        else if (a == "--save-dir") o.saveDir = value();
        else if (a == "--lang") {
            o.lang = value();
            if (o.lang != "zh" && o.lang != "en") throw std::invalid_argument("--lang takes zh or en");
        } else {
            throw std::invalid_argument("unknown option " + a);
        }
    }
    return o;
}

std::string LaunchOptions::usage() {
    return "usage: velkandrost [options]\n"
           "  --headless         run without a window\n"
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

// Loads symbol libraries of growing size from memory and prints the time per
// symbol, which stays flat when loading is linear in the size of the file.
//   LibraryLoadBench [smallest symbol count]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/content/Library.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSizes = 4;
constexpr int kChainLength = 40;  // symbols placed inside each other, as the deepest skins are
constexpr int kRepeats = 3;

// Labelled frames of shapes and text, each symbol placing the one before it
// in its chain: every part of the loader that runs per element is exercised.
std::string library(int symbols) {
    std::string xml = "<library>\n";
    for (int i = 0; i < symbols; ++i) {
        std::string name = "Sym" + std::to_string(i);
        xml += "  <symbol class=\"" + name + "\">\n";
        for (const char* label : {"idle", "run", "hit"}) {
            xml += std::string("    <frame label=\"") + label + "\">\n"
                   "      <rect x=\"0\" y=\"0\" width=\"40\" height=\"60\" fill=\"#3366CC\" stroke=\"#000000\"/>\n"
                   "      <text name=\"tf\" x=\"2\" y=\"2\" width=\"36\" height=\"16\" size=\"12\">99</text>\n";
            if (i % kChainLength != 0)
                xml += "      <place symbol=\"Sym" + std::to_string(i - 1) + "\" name=\"part\" x=\"4\" y=\"8\"/>\n";
            xml += "    </frame>\n";
        }
        xml += "  </symbol>\n";
    }
    return xml + "</library>\n";
}

double bestSeconds(const std::string& xml) {
    double best = 1e9;
    for (int r = 0; r < kRepeats; ++r) {
        auto start = Clock::now();
        rt::Library loaded = rt::Library::parse(xml, "bench.xml");
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    int symbols = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4000;
    std::printf("%10s %12s %12s %16s\n", "symbols", "bytes", "load ms", "us per symbol");
    for (int s = 0; s < kSizes; ++s, symbols *= 2) {
        std::string xml = library(symbols);
        double seconds = bestSeconds(xml);
        std::printf("%10d %12zu %12.1f %16.2f\n", symbols, xml.size(), seconds * 1e3, seconds * 1e6 / symbols);
    }
    return 0;
}

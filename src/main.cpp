#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Random.h"
#include "runtime/platform/LaunchOptions.h"
#include "runtime/platform/Runtime.h"
#include "runtime/platform/headless/HeadlessBackend.h"

int main(int argc, char** argv) {
    rt::LaunchOptions options;
    try {
        options = rt::LaunchOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "velkandrost: %s\n%s", e.what(), rt::LaunchOptions::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", rt::LaunchOptions::usage().c_str());
        return 0;
    }
    if (!options.headless) {
        std::fprintf(stderr, "velkandrost: no window backend in this build yet; run with --headless\n");
        return 1;
    }
    if (options.seed) rt::Random::instance().seed(*options.seed);
    try {
        rt::Runtime runtime;
        rt::HeadlessBackend backend(options.frames);
        return backend.run(runtime);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velkandrost: %s\n", e.what());
        return 1;
    }
}

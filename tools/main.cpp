/*
 * Command-line entry point that takes exactly one output directory and runs the sound, image and
 * tile generators on it, in that order. It stops at the first generator that throws. The exit
 * status is 2 for wrong usage, 1 for a failed generator and 0 when all of them finish.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <vector>

#include "ContentGenerator.h"
#include "image/ImageGenerator.h"
#include "runtime/content/ContentPaths.h"
#include "sound/SoundGenerator.h"
#include "tiles/TileGenerator.h"

// velk_contentgen OUTPUT_DIR: writes the generated content below OUTPUT_DIR.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velk_contentgen OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path outputDir = argv[1];

    std::vector<std::unique_ptr<contentgen::ContentGenerator>> generators;
    generators.push_back(std::make_unique<contentgen::SoundGenerator>());
    generators.push_back(std::make_unique<contentgen::ImageGenerator>());
    // The tile generator is given the library directory under the runtime content directory.
    generators.push_back(
        std::make_unique<contentgen::TileGenerator>(std::filesystem::path(rt::ContentPaths::contentDir()) / "library"));

    for (const auto& generator : generators) {
        try {
            generator->generate(outputDir);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "velk_contentgen: %s: %s\n", generator->name().c_str(), e.what());
            // The error is reported with the generator's name, and the generators after it are not
            // run.
            return 1;
        }
    }
    return 0;
}

#pragma once

#include <string>

namespace rt {

// Where the shipped content (symbols, data tables, the sound list) and the
// generated content (frame sets, tiles and sounds the build writes) are
// found. Each folder is looked for in this order:
//  1. the setting VELK_CONTENT_DIR or VELK_GENERATED_DIR, taken as given;
//  2. in a build tree, the folder named in velk-content-paths.txt beside the
//     executable (the build writes it: "content=DIR" and "generated=DIR");
//  3. the installed tree: for <prefix>/bin/velkandrost,
//     <prefix>/share/velkandrost/content and <prefix>/share/velkandrost/generated.
// The executable is found through /proc/self/exe, so an installed tree runs
// from wherever it is copied to; a folder that is missing fails the loading
// with its name.
class ContentPaths {
public:
    static constexpr const char* kBuildTreeFile = "velk-content-paths.txt";

    static std::string contentDir();
    static std::string generatedDir();
    // The font an installed tree brings: for <prefix>/bin/velkandrost,
    // <prefix>/share/velkandrost/fonts/DejaVuSans.ttf (the file may be missing).
    static std::string installedFont();
};

}  // namespace rt

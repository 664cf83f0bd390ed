#pragma once

#include <string>

namespace rt {

// Where the shipped content (content/ of the source tree) and the generated
// content (frame sets, tiles, sounds written by the build) are found. The
// environment variables VELK_CONTENT_DIR and VELK_GENERATED_DIR move them.
class ContentPaths {
public:
    static std::string contentDir();
    static std::string generatedDir();
};

}  // namespace rt

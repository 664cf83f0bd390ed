#pragma once

#include <filesystem>
#include <string>

namespace contentgen {

// One kind of generated content (sounds, frame sets, tiles), written into its
// own place below the generated folder of the build tree.
class ContentGenerator {
public:
    virtual ~ContentGenerator() = default;

    // Short name for messages: "sounds".
    virtual std::string name() const = 0;
    // Writes everything of this kind; throws std::runtime_error naming what failed.
    virtual void generate(const std::filesystem::path& generatedDir) const = 0;
};

}  // namespace contentgen

#pragma once

#include "ContentGenerator.h"

namespace contentgen {

// The frame sets of the image container, as generated symbols of the
// library: library/frames-<family>.xml, one symbol "frames.<image key>" each.
class ImageGenerator : public ContentGenerator {
public:
    std::string name() const override { return "images"; }
    void generate(const std::filesystem::path& generatedDir) const override;
};

}  // namespace contentgen

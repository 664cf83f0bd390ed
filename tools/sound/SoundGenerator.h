#pragma once

#include "ContentGenerator.h"

namespace contentgen {

// The game's sounds, one WAV file a sound class: sounds/<ClassName>.wav.
//
// Levels are set for the volumes the game plays them at: effects come at
// 0.3 to 1.5, music at 1, and each effect's peak is chosen so that at its
// usual volume it sits over the music without clipping.
class SoundGenerator : public ContentGenerator {
public:
    std::string name() const override { return "sounds"; }
    void generate(const std::filesystem::path& generatedDir) const override;
};

}  // namespace contentgen

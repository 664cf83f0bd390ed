#pragma once

#include <filesystem>

#include "sound/AudioBuffer.h"

namespace contentgen {

// Writes mono 16-bit PCM WAV files at the buffer's sample rate.
class WavWriter {
public:
    // Samples outside [-1, 1] are clamped. Throws std::runtime_error naming
    // the file when it cannot be written.
    static void write(const std::filesystem::path& file, const AudioBuffer& audio);
};

}  // namespace contentgen

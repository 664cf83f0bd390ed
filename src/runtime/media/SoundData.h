#pragma once

#include <cstddef>
#include <vector>

namespace rt {

// Decoded audio in the mixer's format: interleaved stereo float frames at one
// sample rate. Shared, never changed after decoding.
class SoundData {
public:
    SoundData(int sampleRate, std::vector<float> interleavedStereo);

    int sampleRate() const { return sampleRate_; }
    std::size_t frames() const { return samples_.size() / 2; }
    double lengthMs() const;
    // Left and right of frame i are samples()[2 * i] and samples()[2 * i + 1].
    const std::vector<float>& samples() const { return samples_; }

private:
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace rt

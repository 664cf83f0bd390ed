/*
 * Validates decoded audio when it is built and reports its length; for example, 44100 frames at
 * 44100 Hz are 1000 ms.
 */
#include "SoundData.h"

#include <stdexcept>

namespace rt {

SoundData::SoundData(int sampleRate, std::vector<float> interleavedStereo)
    : sampleRate_(sampleRate), samples_(std::move(interleavedStereo)) {
    if (sampleRate_ <= 0) throw std::invalid_argument("SoundData: sample rate must be positive");
    // An odd count would leave the last frame without its right sample.
    if (samples_.size() % 2 != 0) throw std::invalid_argument("SoundData: stereo samples come in pairs");
}

double SoundData::lengthMs() const { return static_cast<double>(frames()) * 1000.0 / sampleRate_; }

}  // namespace rt

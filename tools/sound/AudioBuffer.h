#pragma once

#include <cstddef>
#include <vector>

namespace contentgen {

// Mono audio at the generator's one sample rate, built up by mixing layers.
class AudioBuffer {
public:
    static constexpr int kSampleRate = 44100;

    static std::size_t framesFor(double seconds);
    static double secondsOf(std::size_t frames) { return static_cast<double>(frames) / kSampleRate; }

    AudioBuffer() = default;
    explicit AudioBuffer(double seconds);

    std::size_t size() const { return samples_.size(); }
    double seconds() const { return secondsOf(size()); }
    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }
    const std::vector<float>& samples() const { return samples_; }

    // Adds `other` times `gain` from `atSeconds` on; what would fall past the
    // end is dropped, so a layer never lengthens the buffer.
    void mix(const AudioBuffer& other, double atSeconds, double gain = 1);
    void append(const AudioBuffer& other);

    double peak() const;
    double rms() const;
    void scale(double gain);
    // Raised-cosine ramps, so a sound starts and ends at rest.
    void fadeIn(double seconds);
    void fadeOut(double seconds);
    // A gentle high-pass near 20 Hz: takes any offset off the centre line.
    void removeDc();
    // tanh saturation that keeps the level of quiet parts: grit for voices.
    void saturate(double drive);

private:
    std::vector<float> samples_;
};

}  // namespace contentgen

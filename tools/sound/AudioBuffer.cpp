/*
 * Sample-level operations on a mono float buffer. Times in seconds become frame counts by rounding
 * at 44100 Hz, and every in-place effect walks the whole vector once.
 */
#include "AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace contentgen {

// Negative times count as 0 frames. For example, 0.35 s gives 15435 frames.
std::size_t AudioBuffer::framesFor(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

AudioBuffer::AudioBuffer(double seconds) : samples_(framesFor(seconds), 0.0f) {}

void AudioBuffer::mix(const AudioBuffer& other, double atSeconds, double gain) {
    const std::size_t start = framesFor(atSeconds);
    // A start at or past the end adds nothing.
    if (start >= size()) return;
    // The layer is clipped to what fits. For example, a 0.08 s click (3528 frames) mixed at 0.53 s
    // (frame 23373) into a 0.75 s buffer (33075 frames) fits whole.
    const std::size_t count = std::min(other.size(), size() - start);
    for (std::size_t i = 0; i < count; ++i) samples_[start + i] += static_cast<float>(other[i] * gain);
}

void AudioBuffer::append(const AudioBuffer& other) {
    samples_.insert(samples_.end(), other.samples_.begin(), other.samples_.end());
}

double AudioBuffer::peak() const {
    double peak = 0;
    for (float s : samples_) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

double AudioBuffer::rms() const {
    if (samples_.empty()) return 0;
    double sum = 0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples_.size()));
}

void AudioBuffer::scale(double gain) {
    for (float& s : samples_) s = static_cast<float>(s * gain);
}

namespace {

// Starts at 0 for i = 0, is 0.5 at i = length/2, and stays just under 1 at i = length - 1.
double rampUp(std::size_t i, std::size_t length) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(length));
}

}  // namespace

void AudioBuffer::fadeIn(double seconds) {
    const std::size_t length = std::min(framesFor(seconds), size());
    for (std::size_t i = 0; i < length; ++i) samples_[i] = static_cast<float>(samples_[i] * rampUp(i, length));
}

void AudioBuffer::fadeOut(double seconds) {
    const std::size_t length = std::min(framesFor(seconds), size());
    const std::size_t start = size() - length;
    // The ramp is mirrored, so the last sample gets rampUp(0) = 0.
    for (std::size_t i = 0; i < length; ++i)
        samples_[start + i] = static_cast<float>(samples_[start + i] * rampUp(length - 1 - i, length));
}

void AudioBuffer::removeDc() {
    // A one-pole DC blocker, y = x - previous x + pole·previous y. The pole is e^(-2π·20/44100),
    // about 0.99715.
    const double pole = std::exp(-2 * std::numbers::pi * 20.0 / kSampleRate);
    double previousIn = 0;
    double previousOut = 0;
    for (float& s : samples_) {
        const double out = s - previousIn + pole * previousOut;
        previousIn = s;
        previousOut = out;
        s = static_cast<float>(out);
    }
}

void AudioBuffer::saturate(double drive) {
    // Since tanh(x) is close to x for small x, dividing by drive leaves quiet samples almost
    // unchanged and caps loud ones near ±1/drive.
    for (float& s : samples_) s = static_cast<float>(std::tanh(drive * s) / drive);
}

}  // namespace contentgen

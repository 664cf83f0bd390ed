#include "Oscillator.h"

#include <cmath>
#include <numbers>

#include "sound/AudioBuffer.h"

namespace contentgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The correction that rounds off a unit step at phase 0, t and dt in cycles.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double wrap(double phase) { return phase - std::floor(phase); }

// Four drawbars, the upper harmonics from the first by the multiple-angle
// identities: one sine and one cosine a sample instead of four sines.
double organ(double angle) {
    const double s1 = std::sin(angle);
    const double c1 = std::cos(angle);
    const double s2 = 2 * s1 * c1;
    const double c2 = 1 - 2 * s1 * s1;
    const double s3 = s1 * (3 - 4 * s1 * s1);
    const double s4 = 2 * s2 * c2;
    return 0.6 * s1 + 0.25 * s2 + 0.1 * s3 + 0.05 * s4;
}

}  // namespace

Oscillator::Oscillator(Wave wave, double pulseWidth, double phase) : wave_(wave), width_(pulseWidth), phase_(phase) {}

double Oscillator::next(double hz) {
    const double dt = hz / AudioBuffer::kSampleRate;
    const double value = shape(dt);
    phase_ = wrap(phase_ + dt);
    return value;
}

double Oscillator::shape(double dt) const {
    const double p = phase_;
    switch (wave_) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Triangle:
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Saw:
            return 2 * p - 1 - polyBlep(p, dt);
        case Wave::Pulse:
            return (p < width_ ? 1.0 : -1.0) + polyBlep(p, dt) - polyBlep(wrap(p + 1 - width_), dt);
        case Wave::Organ:
            return organ(kTwoPi * p);
    }
    return 0;
}

}  // namespace contentgen

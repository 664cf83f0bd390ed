/*
 * Computes the cookbook biquad coefficients in tune and runs the direct-form-I difference equation
 * in process. tune rewrites only the coefficients, so the sample history in x1_…y2_ carries over a
 * retune.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/AudioBuffer.h"

namespace contentgen {

Biquad::Biquad(Type type, double hz, double q) : type_(type), q_(q) { tune(hz, q); }

void Biquad::tune(double hz, double q) {
    q_ = q;
    const double nyquistSafe = 0.45 * AudioBuffer::kSampleRate;
    // Clamping to 10 Hz…19845 Hz (0.45 of 44100) keeps w below π, where the formulas hold.
    const double w = 2 * std::numbers::pi * std::clamp(hz, 10.0, nyquistSafe) / AudioBuffer::kSampleRate;
    const double cosw = std::cos(w);
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    switch (type_) {
        case Type::LowPass:
            b0_ = (1 - cosw) / 2;
            b1_ = 1 - cosw;
            b2_ = b0_;
            break;
        case Type::HighPass:
            b0_ = (1 + cosw) / 2;
            b1_ = -(1 + cosw);
            b2_ = b0_;
            break;
        case Type::BandPass:
            b0_ = alpha;
            b1_ = 0;
            b2_ = -alpha;
            break;
    }
    // All coefficients are divided by a0 once here, so process needs no division.
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2 * cosw / a0;
    a2_ = (1 - alpha) / a0;
}

double Biquad::process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

}  // namespace contentgen

#pragma once

namespace contentgen {

// A second-order filter (the usual audio cookbook forms). Its response can be
// moved while it runs, for sweeps, without losing its state.
class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass };

    // q 0.707 is the flat Butterworth shape; a band-pass peaks at 0 dB.
    Biquad(Type type, double hz, double q = 0.707);

    void tune(double hz, double q);
    void tune(double hz) { tune(hz, q_); }
    double process(double x);

private:
    Type type_;
    double q_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace contentgen

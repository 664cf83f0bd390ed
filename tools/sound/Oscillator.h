#pragma once

namespace contentgen {

// A band-limited oscillator: the saw and pulse steps are smoothed (polyBLEP)
// so high notes do not fold back into harsh aliases.
class Oscillator {
public:
    enum class Wave { Sine, Triangle, Saw, Pulse, Organ };

    explicit Oscillator(Wave wave, double pulseWidth = 0.5, double phase = 0);

    // Advances one sample at `hz` and gives the value, within [-1, 1] or near it.
    double next(double hz);

private:
    double shape(double dt) const;

    Wave wave_;
    double width_;
    double phase_;
};

}  // namespace contentgen

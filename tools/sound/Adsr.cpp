/*
 * Computes a note's envelope level at time t. While the gate is held it ramps linearly up, then
 * decays exponentially toward sustain; after the gate it falls linearly from whatever level the
 * gate left.
 */
#include "Adsr.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {

// With the defaults, at t = 0.105 (one decay time past the attack) the level is 0.7 + 0.3·e^-1,
// about 0.81.
double held(const Adsr& env, double t) {
    if (t < env.attack) return t / env.attack;
    return env.sustain + (1 - env.sustain) * std::exp(-(t - env.attack) / env.decay);
}

}  // namespace

double Adsr::level(double t, double gate) const {
    if (t < 0) return 0;
    if (t < gate) return held(*this, t);
    // The release starts from the level reached at the gate, so a note cut off during its attack
    // fades from there. The level hits 0 at gate + release, and max holds it at 0 afterwards.
    const double fromGate = held(*this, gate);
    return std::max(0.0, fromGate * (1 - (t - gate) / release));
}

}  // namespace contentgen

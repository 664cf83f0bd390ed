#pragma once

namespace contentgen {

// Attack, decay, sustain and release of a note held for `gate` seconds, in
// seconds and sustain level. The release runs after the gate and ends at 0.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.03;

    double level(double t, double gate) const;
    double length(double gate) const { return gate + release; }
};

}  // namespace contentgen

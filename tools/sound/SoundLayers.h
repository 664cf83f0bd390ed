#pragma once

#include <cstdint>
#include <vector>

#include "sound/AudioBuffer.h"
#include "sound/Biquad.h"
#include "sound/Oscillator.h"

namespace contentgen {

// The layers effects and drums are mixed from. Every layer starts at rest
// (a short attack) and dies away exponentially with time constant `decay`.
class SoundLayers {
public:
    // Filtered noise whose filter glides from fromHz to toHz (time constant `glide`).
    struct NoiseShape {
        double seconds = 0.3;
        std::uint32_t seed = 1;
        Biquad::Type filter = Biquad::Type::LowPass;
        double fromHz = 4000;
        double toHz = 4000;
        double glide = 0.1;
        double q = 0.707;
        double attack = 0.001;
        double decay = 0.1;
    };
    // A tone whose pitch glides from fromHz to toHz (time constant `glide`),
    // with optional vibrato.
    struct ToneShape {
        double seconds = 0.3;
        Oscillator::Wave wave = Oscillator::Wave::Sine;
        double fromHz = 150;
        double toHz = 50;
        double glide = 0.05;
        double attack = 0.001;
        double decay = 0.1;
        double vibratoHz = 0;
        double vibratoDepth = 0;  // fraction of the pitch
    };
    // One sine partial of a struck body.
    struct Partial {
        double hz;
        double gain;
        double decay;
    };
    // Sparse short clicks, thinning out with time constant `decay`.
    struct CrackleShape {
        double seconds = 0.5;
        std::uint32_t seed = 1;
        double perSecond = 60;
        double hz = 3000;
        double decay = 0.2;
    };

    static AudioBuffer noise(const NoiseShape& shape);
    static AudioBuffer tone(const ToneShape& shape);
    static AudioBuffer struck(double seconds, const std::vector<Partial>& partials);
    static AudioBuffer crackle(const CrackleShape& shape);
};

}  // namespace contentgen

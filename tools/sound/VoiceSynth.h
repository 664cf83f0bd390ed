#pragma once

#include <cstdint>
#include <vector>

#include "sound/AudioBuffer.h"

namespace contentgen {

// Cries, yells and grunts: a buzzing glottal source shaped by three vowel
// formants. Pitch, vowel, level and breath glide across each segment.
class VoiceSynth {
public:
    struct Vowel {
        double f1;
        double f2;
        double f3;
    };
    static constexpr Vowel kAh{730, 1090, 2440};
    static constexpr Vowel kAw{570, 840, 2410};
    static constexpr Vowel kOo{300, 870, 2240};
    static constexpr Vowel kEh{530, 1840, 2480};
    static constexpr Vowel kUh{640, 1190, 2390};
    static constexpr Vowel kAe{660, 1720, 2410};

    struct Segment {
        double seconds;
        double pitchFrom;
        double pitchTo;
        Vowel vowelFrom;
        Vowel vowelTo;
        double levelFrom;
        double levelTo;
        double breath = 0.1;  // 0 all voice, 1 all breath
    };

    // Who speaks: the same character gives the same roughness every time.
    struct Character {
        std::uint32_t seed = 1;
        double jitter = 0.02;  // slow pitch wander, as a fraction of the pitch
        double growl = 0;      // 0 to 1: a rasp an octave below
        double drive = 1.5;    // saturation; 1 is nearly clean
    };

    static AudioBuffer speak(const std::vector<Segment>& segments, const Character& character);
};

}  // namespace contentgen

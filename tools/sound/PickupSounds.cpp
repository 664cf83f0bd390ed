/*
 * Builds the two pickup effects from SoundLayers primitives. A clack (a struck body of three
 * partials) and a chime (a triangle tone with a quieter sine an octave up) are mixed at set
 * offsets into fixed-length buffers.
 */
#include "PickupSounds.h"

#include <cstddef>

#include "sound/SoundLayers.h"

namespace contentgen {

namespace {

using Wave = Oscillator::Wave;

// Every partial frequency scales with pitch, so clack(1.12) keeps the same timbre about 12%
// higher.
AudioBuffer clack(double pitch) {
    return SoundLayers::struck(0.1, {{1800 * pitch, 1.0, 0.03}, {2900 * pitch, 0.7, 0.02}, {4400 * pitch, 0.4, 0.015}});
}

AudioBuffer chime(double hz, double decay) {
    // The length is five decay constants, so the envelope has fallen to about e^-5 of its peak by
    // the end.
    AudioBuffer out = SoundLayers::tone({.seconds = decay * 5, .wave = Wave::Triangle, .fromHz = hz, .toHz = hz,
                                         .attack = 0.003, .decay = decay});
    out.mix(SoundLayers::tone({.seconds = decay * 5, .fromHz = 2 * hz, .toHz = 2 * hz, .attack = 0.003,
                               .decay = decay * 0.6}),
            0, 0.3);
    return out;
}

}  // namespace

AudioBuffer PickupSounds::ammo() {
    AudioBuffer out(0.4);
    out.mix(clack(1.0), 0);
    out.mix(clack(1.12), 0.08, 0.8);
    out.mix(SoundLayers::tone({.seconds = 0.2, .wave = Wave::Pulse, .fromHz = 660, .toHz = 990, .glide = 0.03,
                               .attack = 0.003, .decay = 0.05}),
            0.17, 0.35);
    return out;
}

AudioBuffer PickupSounds::item() {
    static constexpr double kNotes[] = {1046.5, 1318.5, 1568.0, 2093.0};  // C6 E6 G6 C7
    AudioBuffer out(0.75);
    for (std::size_t i = 0; i < 4; ++i) {
        const bool last = i == 3;
        // Notes start 60 ms apart (0, 0.06, 0.12, 0.18 s). The top note rings twice as long and is
        // mixed louder.
        out.mix(chime(kNotes[i], last ? 0.12 : 0.06), 0.06 * static_cast<double>(i), last ? 0.9 : 0.7);
    }
    return out;
}

}  // namespace contentgen

/*
 * Renders each drum hit once, in the constructor, and stores it by its letter. play walks a
 * pattern string one sixteenth per step and mixes the stored buffer for each hit at that step's
 * time, so every play reuses the same hits.
 */
#include "DrumKit.h"

#include <cctype>
#include <stdexcept>
#include <string>

#include "sound/SoundLayers.h"

namespace contentgen {

namespace {

using Type = Biquad::Type;

// Gain factor for lower-case hits.
constexpr double kSoftHit = 0.6;

AudioBuffer kick() {
    AudioBuffer out = SoundLayers::tone({.seconds = 0.4, .fromHz = 160, .toHz = 45, .glide = 0.035, .decay = 0.16});
    out.mix(SoundLayers::noise({.seconds = 0.02, .seed = 11, .fromHz = 3000, .decay = 0.003}), 0, 0.5);
    return out;
}

AudioBuffer snare() {
    AudioBuffer out = SoundLayers::noise(
        {.seconds = 0.3, .seed = 23, .filter = Type::BandPass, .fromHz = 2600, .toHz = 1800, .q = 0.8, .decay = 0.06});
    // The noise is doubled before the tonal body is mixed in, so the 0.8 gain sets the body's
    // level against it.
    out.scale(2.0);
    out.mix(SoundLayers::tone({.seconds = 0.2, .fromHz = 260, .toHz = 185, .glide = 0.02, .decay = 0.05}), 0, 0.8);
    return out;
}

AudioBuffer hat(double decay, std::uint32_t seed) {
    AudioBuffer out = SoundLayers::noise(
        {.seconds = decay * 6, .seed = seed, .filter = Type::BandPass, .fromHz = 8000, .toHz = 8000, .q = 1.2, .decay = decay});
    out.scale(0.6);
    return out;
}

AudioBuffer crash() {
    AudioBuffer out = SoundLayers::noise(
        {.seconds = 1.4, .seed = 41, .filter = Type::BandPass, .fromHz = 6000, .toHz = 4500, .glide = 0.5, .q = 0.7, .decay = 0.35});
    out.scale(0.6);
    return out;
}

AudioBuffer tom(double fromHz, double toHz) {
    return SoundLayers::tone({.seconds = 0.45, .fromHz = fromHz, .toHz = toHz, .glide = 0.08, .decay = 0.14});
}

}  // namespace

DrumKit::DrumKit() {
    hits_['k'] = kick();
    hits_['s'] = snare();
    hits_['h'] = hat(0.025, 31);
    hits_['o'] = hat(0.12, 37);
    hits_['c'] = crash();
    hits_['t'] = tom(200, 150);
    hits_['m'] = tom(130, 90);
}

void DrumKit::play(AudioBuffer& out, std::string_view lane, double beatSeconds, double gain) const {
    // Four steps to the beat. Example: a 0.5 s beat gives 0.125 s steps.
    const double stepSeconds = beatSeconds / 4;
    double at = 0;
    for (char c : lane) {
        // Separators do not advance time, while '.' advances it by one step.
        if (c == '|' || c == ' ') continue;
        if (c != '.') {
            // The lookup uses the lower-case letter, so 'K' and 'k' play the same kick.
            const auto hit = hits_.find(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
            if (hit == hits_.end()) throw std::invalid_argument(std::string("unknown drum '") + c + "'");
            out.mix(hit->second, at, std::isupper(static_cast<unsigned char>(c)) ? gain : gain * kSoftHit);
        }
        at += stepSeconds;
    }
}

}  // namespace contentgen

/*
 * Renders the primitive layers sample by sample at AudioBuffer's rate. These are noise through a
 * gliding Biquad, an oscillator with gliding pitch and vibrato, sums of decaying sine partials,
 * and randomly spaced filtered clicks. Every sample is multiplied by a linear-attack,
 * exponential-decay envelope. Pitch and cutoff follow an exponential glide from fromHz toward
 * toHz. struck is built on tone, and crackle is built on noise.
 */
#include "SoundLayers.h"

#include <cmath>
#include <numbers>

#include "sound/Noise.h"

namespace contentgen {

namespace {

// Filter coefficients are moved every this many samples during a glide.
constexpr std::size_t kRetuneEvery = 32;

double envelope(double t, double attack, double decay) {
    // The envelope rises linearly from 0 to 1 over the attack, then falls by a factor of e for
    // every decay. With attack 0 the ramp is skipped and the decay starts at 1.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// The value starts at from and covers about 63% of the way to to after one glide constant.
// Example: 150 to 50 Hz with glide 0.05 gives about 87 Hz at t = 0.05.
double glideAt(double t, double from, double to, double glide) { return to + (from - to) * std::exp(-t / glide); }

}  // namespace

AudioBuffer SoundLayers::noise(const NoiseShape& shape) {
    AudioBuffer out(shape.seconds);
    Noise source(shape.seed);
    Biquad filter(shape.filter, shape.fromHz, shape.q);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = AudioBuffer::secondsOf(i);
        // Coefficients are recomputed only every 32 samples to save work. The tune at i = 0 sets
        // the starting cutoff before any sample is filtered.
        if (i % kRetuneEvery == 0) filter.tune(glideAt(t, shape.fromHz, shape.toHz, shape.glide));
        out[i] = static_cast<float>(filter.process(source.next()) * envelope(t, shape.attack, shape.decay));
    }
    return out;
}

AudioBuffer SoundLayers::tone(const ToneShape& shape) {
    AudioBuffer out(shape.seconds);
    Oscillator oscillator(shape.wave);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = AudioBuffer::secondsOf(i);
        const double vibrato = 1 + shape.vibratoDepth * std::sin(2 * std::numbers::pi * shape.vibratoHz * t);
        const double hz = glideAt(t, shape.fromHz, shape.toHz, shape.glide) * vibrato;
        out[i] = static_cast<float>(oscillator.next(hz) * envelope(t, shape.attack, shape.decay));
    }
    return out;
}

AudioBuffer SoundLayers::struck(double seconds, const std::vector<Partial>& partials) {
    AudioBuffer out(seconds);
    for (const Partial& p : partials)
        out.mix(tone({.seconds = seconds, .fromHz = p.hz, .toHz = p.hz, .decay = p.decay}), 0, p.gain);
    return out;
}

AudioBuffer SoundLayers::crackle(const CrackleShape& shape) {
    AudioBuffer out(shape.seconds);
    Noise timing(shape.seed);
    const double meanGap = 1 / shape.perSecond;
    // Click seeds come from the shape seed, so a crackle is reproducible. Each click takes the
    // next seed in turn.
    std::uint32_t clickSeed = shape.seed * 7919u;
    // Each gap is meanGap times (0.2 + 1.6 draw). With draws in 0 to 1, that ranges from 0.2 to
    // 1.8 of meanGap. The draws from timing come in a fixed order, so reordering them changes
    // every click.
    for (double t = meanGap * timing.unit(); t < shape.seconds; t += meanGap * (0.2 + 1.6 * timing.unit())) {
        const AudioBuffer click = noise({.seconds = 0.012,
                                         .seed = ++clickSeed,
                                         .filter = Biquad::Type::BandPass,
                                         .fromHz = shape.hz * (0.6 + 0.8 * timing.unit()),
                                         .toHz = shape.hz,
                                         .q = 1.5,
                                         .attack = 0.0005,
                                         .decay = 0.002});
        // Click level falls as exp(-t/decay), with a random spread of 0.4 to 1.
        out.mix(click, t, std::exp(-t / shape.decay) * (0.4 + 0.6 * timing.unit()));
    }
    return out;
}

}  // namespace contentgen

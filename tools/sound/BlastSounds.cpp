/*
 * Builds explosions and impact sounds by mixing SoundLayers layers into a buffer whose length
 * fixes the sound's length, since mix never lengthens it. blast combines four layers from one
 * Blast recipe, and the public sounds either call it with their own numbers or stack tones, noise
 * and crackle directly. Each layer uses a seed offset from the recipe's seed, so the layers differ
 * from each other yet repeat the same samples on every run.
 */
#include "BlastSounds.h"

#include "sound/Noise.h"
#include "sound/SoundLayers.h"

namespace contentgen {

namespace {

using Type = Biquad::Type;
using Wave = Oscillator::Wave;

// A blast: a noise front closing from bright to dark, a sub thump, a long
// rumble and debris crackling down.
struct Blast {
    double seconds;
    std::uint32_t seed;
    double frontHz;
    double frontDecay;
    double thumpHz;
    double rumbleDecay;
    double debrisPerSecond;
    double debrisHz;
};

AudioBuffer blast(const Blast& b) {
    AudioBuffer out(b.seconds);
    out.mix(SoundLayers::noise({.seconds = b.seconds, .seed = b.seed, .fromHz = b.frontHz, .toHz = 200,
                                .glide = b.frontDecay * 0.6, .decay = b.frontDecay}),
            0, 1.0);
    out.mix(SoundLayers::tone({.seconds = b.seconds, .fromHz = b.thumpHz, .toHz = b.thumpHz * 0.35, .glide = 0.08,
                               .decay = b.rumbleDecay * 0.5}),
            0, 1.0);
    out.mix(SoundLayers::noise({.seconds = b.seconds, .seed = b.seed + 1, .fromHz = 140, .toHz = 90, .glide = 0.5,
                                .attack = 0.02, .decay = b.rumbleDecay}),
            0, 1.8);
    out.mix(SoundLayers::crackle({.seconds = b.seconds, .seed = b.seed + 2, .perSecond = b.debrisPerSecond,
                                  .hz = b.debrisHz, .decay = b.rumbleDecay * 0.6}),
            0.02, 0.7);
    return out;
}

// Flickers a sound on and off at random, the way an arc sputters.
void sputter(AudioBuffer& audio, std::uint32_t seed) {
    // Every 441 samples (10 ms at 44100 Hz) a new target is drawn: 0.15 with a 30% chance,
    // otherwise 1. The 120 Hz low-pass turns each jump into a glide. Because the filter starts at
    // rest, the gain rises from 0 at the very start.
    Noise gate(seed);
    Biquad smooth(Type::LowPass, 120);
    double target = 1;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        if (i % 441 == 0) target = gate.unit() < 0.3 ? 0.15 : 1.0;
        audio[i] = static_cast<float>(audio[i] * smooth.process(target));
    }
}

}  // namespace

AudioBuffer BlastSounds::robotBlast() {
    AudioBuffer out = blast({.seconds = 1.3, .seed = 201, .frontHz = 5000, .frontDecay = 0.22, .thumpHz = 100,
                             .rumbleDecay = 0.45, .debrisPerSecond = 80, .debrisHz = 2500});
    // The struck layer is 0.6 s long and mixed 0.04 s in, so it ends well inside the 1.3 s blast.
    out.mix(SoundLayers::struck(0.6, {{830, 0.35, 0.15}, {1720, 0.25, 0.1}, {2630, 0.15, 0.07}}), 0.04);
    return out;
}

AudioBuffer BlastSounds::grenadeBlast() {
    return blast({.seconds = 1.9, .seed = 211, .frontHz = 4000, .frontDecay = 0.32, .thumpHz = 80,
                  .rumbleDecay = 0.65, .debrisPerSecond = 50, .debrisHz = 2000});
}

AudioBuffer BlastSounds::rocketBlast() {
    AudioBuffer out = blast({.seconds = 1.2, .seed = 221, .frontHz = 7000, .frontDecay = 0.16, .thumpHz = 120,
                             .rumbleDecay = 0.4, .debrisPerSecond = 130, .debrisHz = 3800});
    // A short high-pass tick at 1500 Hz laid over the start of the blast.
    out.mix(SoundLayers::noise({.seconds = 0.06, .seed = 224, .filter = Type::HighPass, .fromHz = 1500, .toHz = 1500,
                                .decay = 0.012}),
            0, 1.0);
    return out;
}

AudioBuffer BlastSounds::electricZap() {
    AudioBuffer out(0.65);
    out.mix(SoundLayers::tone({.seconds = 0.65, .wave = Wave::Saw, .fromHz = 150, .toHz = 110, .glide = 0.2,
                               .attack = 0.005, .decay = 0.25, .vibratoHz = 17, .vibratoDepth = 0.25}),
            0, 0.6);
    out.mix(SoundLayers::tone({.seconds = 0.65, .wave = Wave::Pulse, .fromHz = 2400, .toHz = 1700, .glide = 0.15,
                               .attack = 0.005, .decay = 0.15, .vibratoHz = 41, .vibratoDepth = 0.08}),
            0, 0.15);
    out.mix(SoundLayers::crackle({.seconds = 0.65, .seed = 231, .perSecond = 220, .hz = 3500, .decay = 0.3}), 0, 1.0);
    out.mix(SoundLayers::noise({.seconds = 0.65, .seed = 232, .filter = Type::BandPass, .fromHz = 4000, .toHz = 3000,
                                .q = 0.7, .decay = 0.1}),
            0, 0.3);
    // Sputter runs after all four layers are mixed, so the whole mix flickers together.
    sputter(out, 233);
    return out;
}

AudioBuffer BlastSounds::boxBreak() {
    AudioBuffer out(0.55);
    out.mix(SoundLayers::noise({.seconds = 0.3, .seed = 241, .filter = Type::BandPass, .fromHz = 220, .toHz = 180,
                                .q = 4, .decay = 0.05}),
            0, 3.0);
    // Three snaps at 0, 35 and 70 ms. Their bands start at 1300, 1150 and 1000 Hz and fall to 800
    // Hz, with gains of 1.6, 1.3 and 1.0 and seeds 242 to 244.
    for (int i = 0; i < 3; ++i)
        out.mix(SoundLayers::noise({.seconds = 0.1, .seed = 242u + static_cast<std::uint32_t>(i),
                                    .filter = Type::BandPass, .fromHz = 1300.0 - 150 * i, .toHz = 800, .q = 2,
                                    .decay = 0.02}),
                0.035 * i, 1.6 - 0.3 * i);
    // Mixed 0.05 s in and 0.5 s long, the crackle ends exactly at the buffer's 0.55 s.
    out.mix(SoundLayers::crackle({.seconds = 0.5, .seed = 249, .perSecond = 50, .hz = 1500, .decay = 0.15}), 0.05, 0.8);
    return out;
}

AudioBuffer BlastSounds::shieldClang() {
    // The struck buffer's 0.9 s length is the clang's length, and the noise tick mixed over its
    // start cannot extend it.
    AudioBuffer out = SoundLayers::struck(
        0.9, {{620, 1.0, 0.25}, {1530, 0.6, 0.18}, {2410, 0.45, 0.12}, {3290, 0.3, 0.08}, {4710, 0.2, 0.05}});
    out.mix(SoundLayers::noise({.seconds = 0.05, .seed = 251, .filter = Type::HighPass, .fromHz = 3000, .toHz = 3000,
                                .decay = 0.008}),
            0, 0.8);
    return out;
}

}  // namespace contentgen

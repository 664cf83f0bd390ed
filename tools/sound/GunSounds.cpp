/*
 * Builds gun and launcher sounds from SoundLayers. shot stacks four layers from a Shot recipe,
 * metalClick makes a few short high partials plus a noise tick, and launch stacks a thump with two
 * noise layers. The public sounds pick the recipe numbers, and some add clicks or tones at fixed
 * offsets into a longer buffer. Every seed is fixed, so each sound is the same on every run.
 */
#include "GunSounds.h"

#include "sound/SoundLayers.h"

namespace contentgen {

namespace {

using Type = Biquad::Type;
using Wave = Oscillator::Wave;

// A muzzle blast: a bright crack, a body of noise closing down, a low punch
// and a little room after it. Lighter guns are shorter and higher.
struct Shot {
    double seconds;
    std::uint32_t seed;
    double brightHz;  // where the body's filter starts
    double bodyDecay;
    double punchHz;
    double punchGain;
};

// The crack is 50 ms of 2500 Hz high-passed noise. The body goes from brightHz to 500 Hz. The
// punch falls to 0.35 of its pitch, so a pistol's goes 180→63 Hz. A 700 Hz tail lasts 2.5 times
// the body's decay, at gain 0.25.
AudioBuffer shot(const Shot& s) {
    AudioBuffer out(s.seconds);
    out.mix(SoundLayers::noise({.seconds = 0.05, .seed = s.seed, .filter = Type::HighPass, .fromHz = 2500,
                                .toHz = 2500, .decay = 0.006}),
            0, 0.8);
    out.mix(SoundLayers::noise({.seconds = s.seconds, .seed = s.seed + 1, .fromHz = s.brightHz, .toHz = 500,
                                .glide = s.bodyDecay, .decay = s.bodyDecay}),
            0, 1.0);
    out.mix(SoundLayers::tone({.seconds = s.seconds, .fromHz = s.punchHz, .toHz = s.punchHz * 0.35, .glide = 0.025,
                               .decay = s.bodyDecay * 1.2}),
            0, s.punchGain);
    out.mix(SoundLayers::noise({.seconds = s.seconds, .seed = s.seed + 2, .fromHz = 700, .toHz = 700,
                                .attack = 0.01, .decay = s.bodyDecay * 2.5}),
            0, 0.25);
    return out;
}

// A small metal part snapping home: a few high, quickly dying partials.
AudioBuffer metalClick(double pitch) {
    // The partials scale with pitch. For example, pitch 1.25 gives 2750, 4312.5 and 6375 Hz. The
    // tick's seed is fixed at 91, so every click has the same noise.
    AudioBuffer out = SoundLayers::struck(0.08, {{2200 * pitch, 0.6, 0.012}, {3450 * pitch, 0.45, 0.009},
                                                 {5100 * pitch, 0.3, 0.006}});
    out.mix(SoundLayers::noise({.seconds = 0.02, .seed = 91, .filter = Type::BandPass, .fromHz = 4000 * pitch,
                                .toHz = 4000 * pitch, .q = 2, .decay = 0.003}),
            0, 1.2);
    return out;
}

// A launch: a deep thump with a puff of air.
AudioBuffer launch(double seconds, double thumpHz, double decay, std::uint32_t seed) {
    // The thump falls to 0.4 of its pitch. An air puff goes from 2500 to 300 Hz, and a 160 Hz
    // noise decays twice as long as the thump.
    AudioBuffer out(seconds);
    out.mix(SoundLayers::tone({.seconds = seconds, .fromHz = thumpHz, .toHz = thumpHz * 0.4, .glide = 0.06,
                               .decay = decay}),
            0, 1.0);
    out.mix(SoundLayers::noise({.seconds = seconds, .seed = seed, .fromHz = 2500, .toHz = 300, .glide = 0.05,
                                .attack = 0.003, .decay = decay * 0.7}),
            0, 0.8);
    out.mix(SoundLayers::noise({.seconds = seconds, .seed = seed + 1, .fromHz = 160, .toHz = 160, .attack = 0.01,
                                .decay = decay * 2}),
            0, 0.7);
    return out;
}

}  // namespace

AudioBuffer GunSounds::pistol() {
    return shot({.seconds = 0.35, .seed = 101, .brightHz = 7000, .bodyDecay = 0.05, .punchHz = 180, .punchGain = 0.8});
}

AudioBuffer GunSounds::subMachineGun() {
    return shot({.seconds = 0.22, .seed = 111, .brightHz = 8000, .bodyDecay = 0.03, .punchHz = 230, .punchGain = 0.6});
}

AudioBuffer GunSounds::machineGun() {
    return shot({.seconds = 0.4, .seed = 121, .brightHz = 5000, .bodyDecay = 0.06, .punchHz = 140, .punchGain = 1.0});
}

AudioBuffer GunSounds::shotgun() {
    // The 0.6 s shot is followed by two clicks at 0.42 and 0.53 s, with pitches 0.9 and 1.1. The
    // second click ends at 0.61 s, inside the 0.75 s buffer.
    AudioBuffer out(0.75);
    out.mix(shot({.seconds = 0.6, .seed = 131, .brightHz = 6000, .bodyDecay = 0.11, .punchHz = 120, .punchGain = 1.1}),
            0);
    out.mix(metalClick(0.9), 0.42, 0.35);
    out.mix(metalClick(1.1), 0.53, 0.35);
    return out;
}

AudioBuffer GunSounds::laser() {
    AudioBuffer out(0.4);
    // The saw goes from 1900 to 240 Hz. The second tone goes from 3800 to 480 Hz, twice the saw's
    // pitch at both ends, with the same glide.
    out.mix(SoundLayers::tone({.seconds = 0.4, .wave = Wave::Saw, .fromHz = 1900, .toHz = 240, .glide = 0.08,
                               .decay = 0.12, .vibratoHz = 35, .vibratoDepth = 0.03}),
            0, 0.5);
    out.mix(SoundLayers::tone({.seconds = 0.4, .fromHz = 3800, .toHz = 480, .glide = 0.08, .decay = 0.09}), 0, 0.35);
    out.mix(SoundLayers::noise({.seconds = 0.05, .seed = 141, .filter = Type::BandPass, .fromHz = 5000, .toHz = 3000,
                                .q = 1.2, .decay = 0.01}),
            0, 0.6);
    return out;
}

AudioBuffer GunSounds::flameThrower() {
    AudioBuffer out(0.9);
    out.mix(SoundLayers::noise({.seconds = 0.9, .seed = 151, .fromHz = 2200, .toHz = 900, .glide = 0.3,
                                .attack = 0.04, .decay = 0.3}),
            0, 1.0);
    // A band-pass noise whose centre rises from 250 to 320 Hz, at gain 1.6 under the broad hiss.
    out.mix(SoundLayers::noise({.seconds = 0.9, .seed = 152, .filter = Type::BandPass, .fromHz = 250, .toHz = 320,
                                .glide = 0.3, .q = 0.8, .attack = 0.03, .decay = 0.35}),
            0, 1.6);
    out.mix(SoundLayers::crackle({.seconds = 0.9, .seed = 153, .perSecond = 45, .hz = 2500, .decay = 0.35}), 0, 0.5);
    return out;
}

AudioBuffer GunSounds::shellLaunch() {
    AudioBuffer out = launch(0.5, 120, 0.1, 161);
    // Adds a short triangle tone going from 320 to 210 Hz over the launch.
    out.mix(SoundLayers::tone({.seconds = 0.1, .wave = Wave::Triangle, .fromHz = 320, .toHz = 210, .glide = 0.03,
                               .decay = 0.03}),
            0, 0.3);
    return out;
}

// The same launch, longer and lower: 0.9 s, a 95 Hz thump and twice the decay of shellLaunch.
AudioBuffer GunSounds::cannon() { return launch(0.9, 95, 0.2, 171); }

AudioBuffer GunSounds::emptyClick() {
    AudioBuffer out(0.16);
    out.mix(metalClick(1.0), 0);
    // The second click, higher and at half gain, comes 70 ms in and ends at 0.15 s, inside the
    // 0.16 s buffer.
    out.mix(metalClick(1.25), 0.07, 0.5);
    return out;
}

}  // namespace contentgen

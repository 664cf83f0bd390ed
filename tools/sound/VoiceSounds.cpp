/*
 * Scripts each voice as a list of VoiceSynth segments and renders it with a character. Segment
 * fields run in this order: seconds, pitch from and to, vowel from and to, level from and to, and
 * breath. All three boss sounds except the death use kBoss, so they share one roughness. The boss
 * death adds low filtered noise under the voice. Each dying cry picks both its script and its
 * character by index.
 */
#include "VoiceSounds.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "sound/SoundLayers.h"
#include "sound/VoiceSynth.h"

namespace contentgen {

namespace {

using V = VoiceSynth;
using Segment = VoiceSynth::Segment;

// The boss: low, rough and heavily driven.
constexpr VoiceSynth::Character kBoss{.seed = 301, .jitter = 0.03, .growl = 0.6, .drive = 3};

// A short silence between parts of a cry.
Segment pause(double seconds, const VoiceSynth::Vowel& vowel) {
    // Level zero at both ends makes the segment silent. The held vowel keeps the formants from
    // moving across the gap.
    return {seconds, 100, 100, vowel, vowel, 0, 0, 0};
}

// "Ha": a breathy onset, then the vowel dying away.
std::vector<Segment> laughSyllable(double pitch, double seconds) {
    // Each syllable is a 0.04 s breath-heavy onset rising to the vowel's level, then the vowel
    // fading to 0, then a 60 ms gap. That is the syllable's seconds plus 0.1 s in all.
    return {{0.04, pitch, pitch, V::kAh, V::kAh, 0, 0.8, 0.9},
            {seconds, pitch, pitch * 0.93, V::kAh, V::kAw, 0.8, 0.0, 0.15},
            pause(0.06, V::kAw)};
}

std::vector<Segment> manDeathCry(int which) {
    switch (which) {
        case 1:  // "aaargh", falling
            return {{0.05, 180, 220, V::kAh, V::kAh, 0, 1, 0.5},
                    {0.35, 220, 205, V::kAh, V::kAh, 1, 0.9, 0.12},
                    {0.3, 205, 120, V::kAh, V::kAw, 0.9, 0, 0.25}};
        case 2:  // "oof ... uhh"
            return {{0.03, 160, 165, V::kAw, V::kAw, 0, 1, 0.6},
                    {0.1, 165, 140, V::kAw, V::kOo, 1, 0, 0.3},
                    pause(0.07, V::kUh),
                    {0.05, 140, 132, V::kUh, V::kUh, 0, 0.6, 0.5},
                    {0.35, 132, 90, V::kUh, V::kUh, 0.6, 0, 0.3}};
        case 3:  // a high "waaah"
            return {{0.06, 250, 320, V::kOo, V::kAh, 0, 1, 0.3},
                    {0.3, 320, 300, V::kAh, V::kAe, 1, 1, 0.12},
                    {0.35, 300, 180, V::kAe, V::kAh, 1, 0, 0.2}};
        case 4:  // a gurgling "nyeargh"
            return {{0.05, 150, 150, V::kEh, V::kEh, 0, 1, 0.4},
                    {0.25, 150, 190, V::kEh, V::kAh, 1, 1, 0.15},
                    {0.4, 190, 100, V::kAh, V::kUh, 1, 0, 0.25}};
        case 5:  // a long low "ohh"
            return {{0.08, 120, 140, V::kAw, V::kAw, 0, 1, 0.4},
                    {0.6, 140, 85, V::kAw, V::kOo, 1, 0, 0.25}};
    }
    // Any which outside 1 to 5 falls out of the switch and throws.
    throw std::invalid_argument("no dying cry " + std::to_string(which));
}

VoiceSynth::Character manVoice(int which) {
    // Cry 4, the gurgle, gets more growl and pitch wander. Seeds 311 to 315 give each cry its own
    // noise.
    const double growl = which == 4 ? 0.8 : 0.25;
    const double jitter = which == 4 ? 0.06 : 0.025;
    return {.seed = 310u + static_cast<std::uint32_t>(which), .jitter = jitter, .growl = growl, .drive = 2.5};
}

}  // namespace

AudioBuffer VoiceSounds::bossYell() {
    return VoiceSynth::speak({{0.08, 110, 150, V::kUh, V::kAh, 0, 1, 0.6},
                              {0.5, 150, 140, V::kAh, V::kAh, 1, 0.9, 0.15},
                              {0.3, 140, 90, V::kAh, V::kAw, 0.9, 0, 0.2}},
                             kBoss);
}

AudioBuffer VoiceSounds::bossLaugh() {
    std::vector<Segment> laugh;
    // Five falling syllables. The last (110) is held 0.3 s instead of 0.12, so the laugh lasts 4 ×
    // 0.22 + 0.4 = 1.28 s.
    const double pitches[] = {140, 132, 125, 118, 110};
    for (double pitch : pitches) {
        const auto syllable = laughSyllable(pitch, pitch == 110 ? 0.3 : 0.12);
        laugh.insert(laugh.end(), syllable.begin(), syllable.end());
    }
    return VoiceSynth::speak(laugh, kBoss);
}

AudioBuffer VoiceSounds::bossDeath() {
    // The three segments total 1.7 s. The last falls to 55 Hz while fading out.
    AudioBuffer out = VoiceSynth::speak({{0.1, 130, 170, V::kUh, V::kAh, 0, 1, 0.4},
                                         {0.6, 170, 150, V::kAh, V::kAh, 1, 1, 0.15},
                                         {1.0, 150, 55, V::kAh, V::kAw, 1, 0, 0.3}},
                                        {.seed = 302, .jitter = 0.04, .growl = 0.7, .drive = 4});
    // The noise layer spans the voice's whole length, with a low-pass cutoff gliding from 200 to
    // 120 Hz. It is added after speak has already normalised and saturated the voice.
    out.mix(SoundLayers::noise({.seconds = out.seconds(), .seed = 303, .fromHz = 200, .toHz = 120, .glide = 0.5,
                                .attack = 0.1, .decay = 0.6}),
            0, 1.5);
    return out;
}

AudioBuffer VoiceSounds::playerHurt() {
    return VoiceSynth::speak({{0.03, 150, 170, V::kUh, V::kUh, 0, 1, 0.5},
                              {0.17, 170, 130, V::kUh, V::kAw, 1, 0, 0.2}},
                             {.seed = 320, .jitter = 0.02, .growl = 0.2, .drive = 2});
}

// An invalid which throws from manDeathCry before speak is called.
AudioBuffer VoiceSounds::manDeath(int which) { return VoiceSynth::speak(manDeathCry(which), manVoice(which)); }

}  // namespace contentgen

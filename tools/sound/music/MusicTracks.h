#pragma once

#include "sound/AudioBuffer.h"

namespace contentgen {

// The five music tracks. Each is an intro that ends at the track's restart
// point and a body that loops from there, its last bar leading back into its
// first.
class MusicTracks {
public:
    // Restart points, in seconds: where a new copy of each track starts.
    static constexpr double kTitleRestart = 0.05;
    static constexpr double kLevelRestart = 3.7;
    static constexpr double kLateLevelRestart = 0.1;
    static constexpr double kBossRestart = 8.0;
    static constexpr double kFinalBossRestart = 11.5;

    // Heroic, D minor, 112 bpm; loops from the start.
    static AudioBuffer title();
    // Driving, E minor, two-bar intro then eight bars.
    static AudioBuffer level();
    // Dark and tense, A minor with a flat second, galloping bass.
    static AudioBuffer lateLevel();
    // Aggressive, C minor: a five-bar build, then a chugging body.
    static AudioBuffer boss();
    // Ominous then furious, B minor: eight bars of organ and toll, then the fight.
    static AudioBuffer finalBoss();
};

}  // namespace contentgen

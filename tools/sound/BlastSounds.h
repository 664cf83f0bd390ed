#pragma once

#include "sound/AudioBuffer.h"

namespace contentgen {

// Explosions, the electric zap, and things that break or ring when hit.
class BlastSounds {
public:
    // A robot blowing up: a mid-sized blast with a metallic clank in it.
    static AudioBuffer robotBlast();
    // A grenade: the biggest, deepest blast.
    static AudioBuffer grenadeBlast();
    // A rocket or bomb: a sharp crack and a lot of debris.
    static AudioBuffer rocketBlast();
    static AudioBuffer electricZap();
    static AudioBuffer boxBreak();
    static AudioBuffer shieldClang();
};

}  // namespace contentgen

#pragma once

#include "sound/AudioBuffer.h"

namespace contentgen {

// The voices: the boss's yell, laugh and death, the soldier's grunt and the
// five dying cries of the foot troops.
class VoiceSounds {
public:
    static AudioBuffer bossYell();
    static AudioBuffer bossLaugh();
    static AudioBuffer bossDeath();
    static AudioBuffer playerHurt();
    // `which` from 1 to 5: a scream, a winded groan, a high wail, a gurgle and a moan.
    static AudioBuffer manDeath(int which);
};

}  // namespace contentgen

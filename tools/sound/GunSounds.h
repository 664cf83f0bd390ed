#pragma once

#include "sound/AudioBuffer.h"

namespace contentgen {

// Shots of the guns and launchers, and the click of an empty gun.
class GunSounds {
public:
    static AudioBuffer pistol();
    static AudioBuffer subMachineGun();
    static AudioBuffer machineGun();
    static AudioBuffer shotgun();
    static AudioBuffer laser();
    static AudioBuffer flameThrower();
    static AudioBuffer shellLaunch();
    static AudioBuffer cannon();
    static AudioBuffer emptyClick();
};

}  // namespace contentgen

#pragma once

#include "sound/AudioBuffer.h"

namespace contentgen {

// The player picking things up.
class PickupSounds {
public:
    // Ammunition: two metallic clacks and a short blip.
    static AudioBuffer ammo();
    // Any other item: a bright rising arpeggio.
    static AudioBuffer item();
};

}  // namespace contentgen

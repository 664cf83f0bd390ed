#pragma once

#include "game/inGame/inGameObjs/guns/BaseGun.h"
#include "game/utils/Counter.h"

namespace game {

// The flame thrower: one flame a shot, silent when empty; its sound plays at
// the first flame of the run and then every 162 flames.
class FlameThrower : public BaseGun {
public:
    // Counts successful shots for the sound; it fires on the first.
    Counter sndc{162, 161};

    FlameThrower();

    void shootAction(const Shot& shot) override;
};

}  // namespace game

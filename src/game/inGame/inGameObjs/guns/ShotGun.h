#pragma once

#include "game/inGame/inGameObjs/guns/BaseGun.h"

namespace game {

// The shotgun: seven pellets a shot, 15 degrees apart.
class ShotGun : public BaseGun {
public:
    ShotGun();

    void shootAction(const Shot& shot) override;

    // The seven pellets around `angle` (radians).
    virtual void shoot(double x, double y, double angle);
};

}  // namespace game

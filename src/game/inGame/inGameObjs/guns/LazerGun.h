#pragma once

#include "game/inGame/inGameObjs/guns/BaseGun.h"

namespace game {

// The laser gun: one ray a shot.
class LazerGun : public BaseGun {
public:
    LazerGun();

    void shootAction(const Shot& shot) override;
};

}  // namespace game

#pragma once

#include "game/inGame/inGameObjs/guns/BaseGun.h"

namespace game {

// The sub-machine gun: one bullet a shot.
class SubMachineGun : public BaseGun {
public:
    SubMachineGun();

    void shootAction(const Shot& shot) override;
};

}  // namespace game

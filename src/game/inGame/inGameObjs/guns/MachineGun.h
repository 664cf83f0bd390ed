#pragma once

#include "game/inGame/inGameObjs/guns/BaseGun.h"

namespace game {

// The machine gun: one rocket round a shot, its start and angle jittered.
class MachineGun : public BaseGun {
public:
    MachineGun();

    void shootAction(const Shot& shot) override;
};

}  // namespace game

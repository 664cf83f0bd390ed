#pragma once

#include "game/inGame/inGameObjs/guns/BaseGun.h"

namespace game {

// The grenade launcher: one shell a shot, bursting into fragments.
class Grenade : public BaseGun {
public:
    Grenade();

    void shootAction(const Shot& shot) override;
};

}  // namespace game

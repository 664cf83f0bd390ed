#pragma once

#include "game/inGame/inGameObjs/guns/BaseGun.h"

namespace game {

// The pistol: it never runs out, never cools down and shows no recoil; only
// its fire interval limits it. Its id comes from the table.
class Pistol : public BaseGun {
public:
    void shootAction(const Shot& shot) override;
    bool useOneBlt() override;
};

}  // namespace game

#pragma once

#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"

namespace game {

// The boss projectile: flies straight through terrain and the soldier until it
// leaves the screen, hurting him on every frame they overlap (his
// invulnerability after a hit keeps that to one).
class Boss1Blt : public EnmBlt {
public:
    void loopAction() override;
    void render() override;
};

}  // namespace game

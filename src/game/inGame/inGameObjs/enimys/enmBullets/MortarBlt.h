#pragma once

#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"

namespace game {

// The mortar shell: it falls on an arc under a light gravity of its own.
class MortarBlt : public EnmBlt {
public:
    MortarBlt();

    // Tests the soldier, falls, then tests the terrain and the screen.
    void loopAction() override;
    // Moves the skin and points it along its arc.
    void render() override;
};

}  // namespace game

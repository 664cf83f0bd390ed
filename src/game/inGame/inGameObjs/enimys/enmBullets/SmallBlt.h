#pragma once

#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"

namespace game {

// The small straight bullet of foot soldiers, gunners, turrets, bunkers and bosses.
class SmallBlt : public EnmBlt {
public:
    // Tests the terrain, then the screen, then the soldier.
    void loopAction() override;
    // Moves the skin; it is neither turned nor animated.
    void render() override;
};

}  // namespace game

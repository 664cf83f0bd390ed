#pragma once

#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"

namespace game {

// The tank's shell, drawn turned to its flight.
class EnmShell : public EnmBlt {
public:
    // Tests the screen, then the terrain, then the soldier.
    void loopAction() override;
    // Moves, turns and plays the skin.
    void render() override;
    // Also turns the skin to the flight.
    void resetBullet(double x, double y, double angle) override;
};

}  // namespace game

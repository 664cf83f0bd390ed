#pragma once

#include "game/inGame/inGameObjs/bullets/BaseBullet.h"

namespace game {

// The machine gun's round, drawn turned to its flight.
class RocketBullet : public BaseBullet {
public:
    RocketBullet();

    // Tests the enemies, then the terrain, then the screen.
    void loopAction() override;
    // Moves the skin; it keeps the turn resetBullet gave it.
    void render() override;
    // Also turns the skin to the flight.
    void resetBullet(double x, double y, double angle) override;
};

}  // namespace game

#pragma once

#include "game/inGame/inGameObjs/bullets/BaseBullet.h"

namespace game {

// The sub-machine gun's bullet, drawn turned to its flight.
class Bullet2 : public BaseBullet {
public:
    // The flight angle, radians.
    double rad = 0;

    Bullet2();

    // Tests the enemies, then the terrain, then the screen.
    void loopAction() override;
    // Moves the skin and turns it to rad.
    void render() override;
    // Also keeps the angle and turns the skin to it.
    void resetBullet(double x, double y, double angle) override;
};

}  // namespace game

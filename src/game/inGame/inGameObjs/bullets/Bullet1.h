#pragma once

#include "game/inGame/inGameObjs/bullets/BaseBullet.h"

namespace game {

// The pistol's bullet and the shotgun's pellet.
class Bullet1 : public BaseBullet {
public:
    Bullet1();

    // Tests the screen, then the terrain, then the enemies.
    void loopAction() override;
    // Moves the skin; it is never turned.
    void render() override;
};

}  // namespace game

#pragma once

#include "game/inGame/inGameObjs/bullets/BaseBullet.h"

namespace game {

// The pistol's bullet and the shotgun's pellet.
class Bullet1 : public BaseBullet {
public:
    Bullet1();
};

}  // namespace game

#pragma once

#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

// The rocket of the rocket troops and heavy soldiers: it flies with the enemy
// projectiles but is an enemy itself, so the soldier can shoot it down. Once
// on screen it steers straight at the soldier every frame.
class RocketBlt : public Enimy {
public:
    // It ended by hitting the soldier or terrain.
    bool explode = false;

    virtual void checkOutScreen();
};

}  // namespace game

#pragma once

#include <cstdint>

#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

// The rocket of the rocket troops and heavy soldiers: it flies with the enemy
// projectiles but is an enemy itself, so the soldier can shoot it down. It
// waits where it was made until it is on screen; from then on it steers
// straight at the soldier every frame, and ends on him, on solid terrain, off
// the screen or shot down.
class RocketBlt : public Enimy {
public:
    // It ended by hitting the soldier or terrain.
    bool explode = false;

    // Once active: tests terrain and screen, steers, then tests the soldier.
    void loopAction() override;
    // Ends it with an impact when a solid rectangle holds its predicted centre.
    void checkLand() override;
    // The lethal hit shows the blast at once.
    void hurt(double damage, std::int32_t type, std::int32_t direction) override;
    // Once active: turns the skin to its flight and moves it.
    void render() override;
    // Ends it, without an impact, once its centre is off the screen.
    virtual void checkOutScreen();

private:
    void steer(const BaseRect& target);
};

}  // namespace game

#pragma once

#include "game/inGame/inGameObjs/enimys/StandingEnimy.h"

namespace game {

// The grenade thrower: stands where it was placed and, while on screen, lobs
// one grenade per attack run; it dies at once with the foot soldier's death.
class Thrower : public StandingEnimy {
public:
    // Nothing once dead: its next update removes it.
    void render() override;

protected:
    void deadStep() override;
};

}  // namespace game

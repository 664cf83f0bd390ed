#pragma once

#include "game/inGame/inGameObjs/enimys/StandingEnimy.h"

namespace game {

// The mortar trooper: stands where it was placed and, while on screen, lobs
// one shell per attack run; it plays a death animation before it goes.
class MortarMan : public StandingEnimy {
public:
    // Off screen nothing changes, so a death animation cut short goes on
    // where it stopped.
    void render() override;
};

}  // namespace game

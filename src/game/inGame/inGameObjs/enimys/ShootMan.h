#pragma once

#include "game/inGame/inGameObjs/enimys/StandingEnimy.h"

namespace game {

// The gunner: stands where it was placed and, while on screen, fires bursts
// of three aimed bullets; it plays a death animation before it goes.
class ShootMan : public StandingEnimy {
public:
    // Off screen its skin rests on frame 1, so a death animation cut short
    // starts again, cry and all, when it is seen again.
    void render() override;
};

}  // namespace game

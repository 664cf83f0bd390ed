#pragma once

#include <cstdint>

#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/utils/Counter.h"

namespace game {

// The flying robot: hops to points above the soldier, hovers, and drops a
// burst of three bullets when he is right below it.
class FlyRobot : public Enimy {
public:
    // A burst may start.
    bool attackable = true;
    // 1 flying (or about to hover), 2 hovering.
    std::uint32_t step = 1;
    // Re-arm delay after a burst starts, in frames.
    Counter actr{90, 0};
    // Hover time, in frames.
    Counter wtctr{120, 0};

    virtual void aiAction();
};

}  // namespace game

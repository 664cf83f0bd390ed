#pragma once

#include <cstdint>

#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/utils/Counter.h"
#include "runtime/display/MovieClip.h"

namespace game {

// The aircraft: flies near the top of the screen following the soldier,
// drops a bomb every 60 frames and parachutes ten foot soldiers. Destroyed,
// it falls burning until it meets solid terrain.
class EnmAirplane : public Enimy {
public:
    // Nothing reads it.
    std::int32_t step = 1;
    // The destruction sequence has ended.
    bool boomed = false;
    // Foot soldiers still to put down.
    std::int32_t manNum = 10;
    // Bomb interval, in frames.
    Counter actr{60, 0};
    // The marker handed to createFootman.
    rt::MovieClipPtr exchanger = std::make_shared<rt::MovieClip>();
    // Destruction sequence timer.
    Counter bctr{9999, 0};
    // Interval between two foot soldiers.
    Counter fmCtr{60, 0};

    // Its own light gravity, used only by its fall when destroyed.
    EnmAirplane();

    virtual void aiAction();
};

}  // namespace game

#pragma once

#include <cstdint>

#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/utils/Counter.h"
#include "runtime/display/MovieClip.h"

namespace game {

// The aircraft: flies 50 pixels below the top of the screen wherever the
// camera is, following the soldier, drops a bomb every 60 frames and
// parachutes ten foot soldiers, one every 60 frames. Destroyed, it falls
// burning under its own light gravity until its bottom centre enters solid
// terrain; where there is none it falls for ever.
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

    void loopAction() override;
    void render() override;
    // Sets its speed rather than adding to it, also while it attacks.
    void move(std::int32_t dir) override;
    virtual void aiAction();

private:
    void dropSoldier();
    void wreckStep();
};

}  // namespace game

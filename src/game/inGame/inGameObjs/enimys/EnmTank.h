#pragma once

#include <cstdint>
#include <optional>

#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/utils/Counter.h"
#include "runtime/display/MovieClip.h"
#include "runtime/geom/Rectangle.h"

namespace game {

// The tank, a mini-boss: it drives up to within 250 pixels of the soldier
// (in x only), then locks the screen, shows the boss bar, shells the way it
// last drove at a fixed rhythm and puts down ten foot soldiers, one every 60
// frames. Destroyed, it hides the bar and blows up over 60 frames, then
// unlocks the screen; a wreck that leaves the screen is removed, and one
// removed before its blow-up ended unlocks the screen then, so the soldier is
// never kept in a locked screen.
class EnmTank : public Enimy {
public:
    // 1 approach, 2 fight.
    std::int32_t step = 1;
    // The destruction sequence has ended.
    bool boomed = false;
    // Foot soldiers still to put down.
    std::int32_t manNum = 10;
    // Pause after each shot, in render passes.
    Counter actr{120, 0};
    // The marker handed to createFootman.
    rt::MovieClipPtr exchanger = std::make_shared<rt::MovieClip>();
    // Destruction sequence timer.
    Counter bctr{60, 0};
    // Nothing uses it.
    std::optional<rt::Rectangle> worldRect;
    // Interval between two foot soldiers.
    Counter fmCtr{60, 0};

    void loopAction() override;
    void render() override;
    virtual void aiAction();

private:
    void approach();
    void fight();
    void putDownSoldier();
    void fireShell();
    void wreckStep();
};

}  // namespace game

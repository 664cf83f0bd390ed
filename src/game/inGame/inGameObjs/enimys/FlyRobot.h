#pragma once

#include <cstdint>

#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/utils/Counter.h"

namespace game {

// The flying robot: hovers 120 frames, then flies straight to a point about
// 100 pixels above where the soldier is then, and so on; it drops a burst of
// three bullets straight down whenever he is within 20 pixels of it in x and
// 200 in all, at most once every 90 frames.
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

    void loopAction() override;
    void render() override;
    // Starts a burst unless one runs or it is not re-armed yet.
    void attack() override;
    virtual void aiAction();

private:
    void flyOrHover();
};

}  // namespace game

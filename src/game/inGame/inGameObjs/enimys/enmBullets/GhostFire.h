#pragma once

#include "game/geom/BPoint.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"
#include "game/utils/Counter.h"

namespace game {

// The wandering fire ball of the fourth and fifth bosses: it steers with
// inertia toward a control point that jumps about the level every 60 frames,
// and burns out after 600 frames. It passes through terrain and may leave
// the screen: the next control point inside the level brings it back. It
// ends on touching the soldier, without a blast of its own.
class GhostFire : public EnmBlt {
public:
    // Its life, in frames.
    Counter lc{600, 0};
    // The point it steers toward, in world coordinates; the world's origin
    // until the first draw.
    BPoint cp;
    // Interval between control-point draws.
    Counter cpctr{60, 0};

    // Starts moving right at 0.8 pixels a frame, with a friction of its own.
    GhostFire();

    void loopAction() override;
    void render() override;
    // The steering: a pull of spd toward the control point, then its
    // friction, so toward a still point it settles at 19 x spd.
    virtual void aiAction();
};

}  // namespace game

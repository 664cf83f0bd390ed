#pragma once

#include "game/geom/BPoint.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"
#include "game/utils/Counter.h"

namespace game {

// The wandering fire ball of the fourth and fifth bosses: it steers with
// inertia toward a control point that jumps about the level every 60 frames,
// and burns out after 600 frames.
class GhostFire : public EnmBlt {
public:
    // Its life, in frames.
    Counter lc{600, 0};
    // The point it steers toward, in world coordinates.
    BPoint cp;
    // Interval between control-point draws.
    Counter cpctr{60, 0};

    // Starts moving right at 0.8 pixels a frame, with a friction of its own.
    GhostFire();

    // The steering.
    virtual void aiAction();
};

}  // namespace game

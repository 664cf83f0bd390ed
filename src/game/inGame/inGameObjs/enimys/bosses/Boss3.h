#pragma once

#include "game/inGame/inGameObjs/enimys/bosses/BaseBoss.h"

namespace game {

// The boss of level 4, a flier. Its actions: wait, defend (immune),
// tracePlayer (a homing flight that hurts on contact), rush (a fast flight
// bouncing off the locked screen's edges) and attack (one aimed Boss1Blt).
// atRect is its contact box, carried ahead along its flight.
class Boss3 : public BaseBoss {
public:
    // The homing flight runs.
    bool tracing = false;
    // The rush runs.
    bool rushing = false;
    // The defence runs: every hit is ignored.
    bool defending = false;
    // The angle toward the soldier, radians, refreshed every fighting frame.
    double rad = 0;

    Boss3();

    void wait() override;
    virtual void defend();
    virtual void defendAction();
    virtual void tracePlayer();
    virtual void tracePlayerAction();
    virtual void rush();
    virtual void rushAction();
    virtual void attackAction();
};

}  // namespace game

#pragma once

#include "game/inGame/inGameObjs/enimys/bosses/BaseBoss.h"

namespace game {

// The boss of level 1. Its actions: wait, defend (immune), gotoPlayer (walk
// up and strike with atRect), jumpAway (to a random x of the locked screen)
// and shootPlayer (one aimed Boss1Blt).
class Boss1 : public BaseBoss {
public:
    // The shot's clip runs.
    bool shooting = false;
    // The defence runs: every hit is ignored.
    bool defending = false;

    Boss1();

    void wait() override;
    virtual void defend();
    virtual void defendAction();
    virtual void gotoPlayer();
    virtual void gotoPlayerAction();
    virtual void jumpAway();
    virtual void jumpAwayAction();
    virtual void shootPlayer();
    virtual void shootPlayerAction();
};

}  // namespace game

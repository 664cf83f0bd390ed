#pragma once

#include "game/inGame/inGameObjs/enimys/bosses/BaseBoss.h"

namespace game {

// The boss of level 2. Its actions by name are Boss1's, but its defence hurts
// the soldier on contact (atRect around it), its strike fires four small
// bullets in place and its shot is a shell.
class Boss2 : public BaseBoss {
public:
    // The shot's clip runs.
    bool shooting = false;
    // The defence runs: every hit is ignored.
    bool defending = false;

    Boss2();

    void wait() override;
    virtual void defend();
    virtual void defendAction();
    virtual void gotoPlayer();
    virtual void gotoPlayerAction();
    virtual void jumpAway();
    virtual void jumpAwayAction();
    virtual void shootPlayer();
    virtual void shootPlayerAction();
    // One small bullet of the strike.
    virtual void smallBlt();
    // The shot's shell.
    virtual void shell();
};

}  // namespace game

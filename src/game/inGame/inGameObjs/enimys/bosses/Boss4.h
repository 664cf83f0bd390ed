#pragma once

#include "game/inGame/inGameObjs/enimys/bosses/BaseBoss.h"

namespace game {

// The boss of level 5, a flier without defence. Its actions: wait, attack (an
// electric beam at where the soldier stood), shoot (one wandering fire ball)
// and run (a straight flight to a random point of the screen).
class Boss4 : public BaseBoss {
public:
    // The shot's clip runs.
    bool shooting = false;
    // Not used.
    double rad = 0;

    Boss4();

    void wait() override;
    virtual void attackAction();
    virtual void shoot();
    virtual void shootAction();
    virtual void run();
    virtual void runAction();
};

}  // namespace game

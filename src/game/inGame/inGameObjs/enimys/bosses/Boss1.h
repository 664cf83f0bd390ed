#pragma once

#include "game/inGame/inGameObjs/enimys/bosses/BaseBoss.h"

namespace game {

// The boss of level 1, a walker under gravity. Its actions: wait, defend
// (immune), gotoPlayer (walk up and strike with atRect), jumpAway (to a random
// x of the locked screen) and shootPlayer (one aimed Boss1Blt). It enters
// walking left to x 4468 and, beaten, walks off right past x 4667 to win the
// level.
class Boss1 : public BaseBoss {
public:
    // The shot's clip runs.
    bool shooting = false;
    // The defence runs: every hit is ignored.
    bool defending = false;

    Boss1();

    void loopAction() override;
    void render() override;
    void aiAction() override;
    // Also ends the strike, the shot and the defence.
    void changeAction() override;
    void wait() override;
    virtual void defend();
    virtual void defendAction();
    virtual void gotoPlayer();
    virtual void gotoPlayerAction();
    virtual void jumpAway();
    virtual void jumpAwayAction();
    virtual void shootPlayer();
    virtual void shootPlayerAction();

protected:
    bool ignoresHits() const override { return defending; }
    void onKilled() override;

private:
    // The strike's blow, on the update frames of its window.
    void strike();
    // The shot of the shot clip.
    void fireShot();
};

}  // namespace game

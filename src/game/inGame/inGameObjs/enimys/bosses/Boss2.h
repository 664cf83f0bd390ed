#pragma once

#include "game/inGame/inGameObjs/enimys/bosses/BaseBoss.h"

namespace game {

// The boss of level 2, a walker under gravity. Its actions by name are
// Boss1's, but its defence hurts the soldier on contact (atRect around it),
// its strike fires four small bullets in place and its shot is a shell; the
// strike and the shot choose what follows them. It enters walking left to x
// 8145 and, beaten, walks off right past x 8295 to win the level.
//
// The strike and shot steps decide on every update that finds their clip on
// its last frame, which the render pass holds there after ending the clip: a
// decision to shoot again therefore comes round again until one leads
// elsewhere. A step that calls gotoPlayer or shootPlayer itself leaves cntAct
// on the action last drawn; a strike started from the shot leaves `shooting`
// set, so the shot clip plays again after it.
class Boss2 : public BaseBoss {
public:
    // The shot's clip runs.
    bool shooting = false;
    // The defence runs: every hit is ignored.
    bool defending = false;

    Boss2();

    void loopAction() override;
    void render() override;
    void aiAction() override;
    // Restarts the action timer; clears no flag, the clips' ends do.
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
    // One small bullet of the strike.
    virtual void smallBlt();
    // The shot's shell.
    virtual void shell();

protected:
    bool ignoresHits() const override { return defending; }
    void onKilled() override;
};

}  // namespace game

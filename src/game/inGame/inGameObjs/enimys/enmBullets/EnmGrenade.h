#pragma once

#include "game/geom/BaseRect.h"
#include "game/inGame/inGameObjs/bullets/GrenadeBounce.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"
#include "game/utils/Counter.h"

namespace game {

// The enemies' grenade: it falls and bounces off terrain like the soldier's,
// explodes on the soldier or when its fuse runs out, and on removal always
// hurts him if his centre lies in its blast box, so a direct hit hurts twice.
class EnmGrenade : public GrenadeBounce<EnmBlt> {
public:
    // The fuse, in frames.
    Counter lctr{180, 0};
    // The blast box, half sizes from dmgWid of its record; moved to the grenade when used.
    BaseRect dmgRec;

    EnmGrenade();

    // Burns the fuse or tests the soldier, falls, bounces, tests the screen.
    void loopAction() override;
    // Moves the skin, spins it with its sideways speed and plays it on.
    void render() override;
    // The blast damage.
    virtual void hitAround();
};

}  // namespace game

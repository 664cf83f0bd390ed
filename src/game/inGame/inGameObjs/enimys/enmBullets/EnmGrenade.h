#pragma once

#include "game/geom/BaseRect.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"
#include "game/utils/Counter.h"

namespace game {

// The enemies' grenade: it falls and bounces off terrain, explodes on the
// soldier or when its fuse runs out, and on removal hurts him if his centre
// lies in its blast box.
class EnmGrenade : public EnmBlt {
public:
    // The fuse, in frames.
    Counter lctr{180, 0};
    // The blast box, half sizes from dmgWid of its record; moved to the grenade when used.
    BaseRect dmgRec;

    EnmGrenade();

    // The blast damage.
    virtual void hitAround();
};

}  // namespace game

#pragma once

#include "game/geom/BaseRect.h"
#include "game/inGame/inGameObjs/bullets/BaseBullet.h"

namespace game {

// The grenade launcher's shell: it falls, and on a hit bursts into 37
// fragments; on removal it hurts the live enemies whose centres lie in its
// blast box.
class BoomBullet : public BaseBullet {
public:
    // The blast box, half sizes from the record's dmgWid; moved to the shell when used.
    BaseRect dmgRec;

    BoomBullet();

    // The burst: the fragments and a strong shake.
    virtual void boom();
    // The blast damage.
    virtual void hitAround();
};

}  // namespace game

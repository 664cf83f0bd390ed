#pragma once

#include "game/geom/BaseRect.h"
#include "game/inGame/inGameObjs/bullets/BaseBullet.h"

namespace game {

// The grenade launcher's shell: it falls and ends on the first enemy, solid
// terrain or the edge of its stage window; on a hit it bursts into 37
// fragments. On removal it always hurts the live enemies whose centres lie in
// its blast box.
class BoomBullet : public BaseBullet {
public:
    // The blast box, half sizes from the record's dmgWid; moved to the shell when used.
    BaseRect dmgRec;

    BoomBullet();

    // Falls, then tests the enemies, the terrain and its window.
    void loopAction() override;
    // Moves the skin and plays it on.
    void render() override;
    // Ends it when its skin is left of the stage, right of x 640 or below
    // the stage; it may fly above the top and fall back in.
    void checkOutScreen() override;
    // The burst: the fragments and a strong shake.
    virtual void boom();
    // The blast damage.
    virtual void hitAround();
};

}  // namespace game

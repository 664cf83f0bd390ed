#pragma once

#include "game/geom/BaseRect.h"
#include "game/inGame/inGameObjs/bullets/BaseBullet.h"
#include "game/inGame/inGameObjs/bullets/GrenadeBounce.h"
#include "game/utils/Counter.h"

namespace game {

// The soldier's thrown grenade: it falls and bounces off terrain, explodes on
// an enemy or when its fuse runs out, and on removal always hurts the live
// enemies whose centres lie in its blast box.
class HandGrenade : public GrenadeBounce<BaseBullet> {
public:
    // The fuse, in frames.
    Counter lctr{180, 0};
    // The blast box, half sizes from the record's dmgWid; moved to the grenade when used.
    BaseRect dmgRec;

    HandGrenade();

    // Burns the fuse or tests the enemies, falls, bounces, tests the screen.
    void loopAction() override;
    // Moves the skin, spins it with its sideways speed and plays it on.
    void render() override;
    // The blast damage.
    virtual void hitAround();
};

}  // namespace game

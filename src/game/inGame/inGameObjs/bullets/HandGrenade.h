#pragma once

#include "game/inGame/inGameObjs/bullets/BaseBullet.h"
#include "game/inGame/inGameObjs/bullets/ThrownGrenade.h"

namespace game {

// The soldier's thrown grenade: it falls and bounces off terrain, explodes on
// an enemy or when its fuse runs out, and on removal always hurts the live
// enemies whose centres lie in its blast box.
class HandGrenade : public ThrownGrenade<BaseBullet> {
public:
    // The blast box's half sizes come from the record's dmgWid.
    HandGrenade();

    // Burns the fuse or tests the enemies, falls, bounces, tests the screen.
    void loopAction() override;
    // The blast damage.
    virtual void hitAround();
};

}  // namespace game

#pragma once

#include "game/inGame/inGameObjs/bullets/ThrownGrenade.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"

namespace game {

// The enemies' grenade: it falls and bounces off terrain like the soldier's,
// explodes on the soldier or when its fuse runs out, and on removal always
// hurts him if his centre lies in its blast box, so a direct hit hurts twice.
class EnmGrenade : public ThrownGrenade<EnmBlt> {
public:
    // The blast box's half sizes come from dmgWid of its record.
    EnmGrenade();

    // Burns the fuse or tests the soldier, falls, bounces, tests the screen.
    void loopAction() override;
    // The blast damage.
    virtual void hitAround();
};

}  // namespace game

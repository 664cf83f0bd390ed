#pragma once

#include <cstdint>

#include "game/inGame/inGameObjs/enimys/bosses/BaseBoss.h"
#include "game/utils/Counter.h"
#include "runtime/display/MovieClip.h"

namespace game {

// The boss of level 9, a heavy walker. Its actions: wait, attack (a grenade or
// a fan of mortar shells), shoot (a flame with a fire ball, or a shell) and
// shake (a stamp dropping shells from above); while it fights it summons a
// foot soldier, shield bearer, rocket or flame trooper every 180 frames. Dead,
// it stands through a 300-frame finale of blasts before the game is won.
class Boss5 : public BaseBoss {
public:
    // The shot's clip runs.
    bool shooting = false;
    // The stamp runs.
    bool shaking = false;
    // Not used.
    std::int32_t ccc = 0;
    // Summon interval while fighting, in frames.
    Counter manCtr{180, 0};
    // The marker handed to the factory for a summon.
    rt::MovieClipPtr replacer = std::make_shared<rt::MovieClip>();
    // Length of the finale, in frames.
    Counter boomCtr{300, 0};
    // Not used.
    double rad = 0;

    Boss5();

    void wait() override;
    virtual void attackAction();
    virtual void shoot();
    virtual void shootAction();
    virtual void shake();
    virtual void shakeAction();
    virtual void createfire();
    virtual void createcanon();
    virtual void creategrenade();
    virtual void createMortar();
    virtual void createshake();
};

}  // namespace game

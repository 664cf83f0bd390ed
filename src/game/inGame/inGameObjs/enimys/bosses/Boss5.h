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
// it stands through a 300-frame finale of blasts before the game is won, and
// stays in the world: the level ends with it.
//
// Its fixed points assume an arena of one screen at the world's origin: it
// enters from x 850 to x 712, summons at x 0 or 640, y 320, drops shells
// from y 53 and sets off blasts within 640 x 480.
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

    void loopAction() override;
    void render() override;
    void attack() override;
    void aiAction() override;
    // Also stops the boss and ends the throw and the shot; a stamp ends itself.
    void changeAction() override;
    void wait() override;
    virtual void attackAction();
    virtual void shoot();
    virtual void shootAction();
    virtual void shake();
    virtual void shakeAction();
    // The projectile makers of the render pass; each adds the boss's attack.
    virtual void createfire();
    virtual void createcanon();
    virtual void creategrenade();
    virtual void createMortar();
    virtual void createshake();

protected:
    // No death cry: the finale is its sound.
    void onKilled() override;

private:
    // The throw's projectile: a grenade or a fan of mortar shells.
    void throwShot();
    // The shot's projectile: a flame with a fire ball, or a shell.
    void gunShot();
    // Every 180 frames of the fight, maybe an enemy at one side of the arena.
    void summon();
    // One frame after the death clip: blasts every 10 frames, the win on the 300th.
    void finale();
    // Forward along its facing: 1 right, -1 left.
    double facing() const;
};

}  // namespace game

#include "game/inGame/inGameObjs/guns/FlameThrower.h"

#include "game/inGame/ObjManager.h"

namespace game {

FlameThrower::FlameThrower() { id = 3; }

// No muzzle flash: the flame is its own.
void FlameThrower::shootAction(const Shot& shot) {
    if (!shotLeaves()) return;
    objm->createBullet3(shot[0], shot[1], shot[2]);
    if (sndc.countToTime()) playSnd("FireGunSnd", 1.2);
}

}  // namespace game

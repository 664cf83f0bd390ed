#include "game/inGame/inGameObjs/guns/LazerGun.h"

#include "game/inGame/ObjManager.h"

namespace game {

LazerGun::LazerGun() { id = 6; }

// No muzzle flash: the ray starts at the muzzle.
void LazerGun::shootAction(const Shot& shot) {
    if (!shotLeaves()) return;
    objm->createLazerBullet(shot[0], shot[1], shot[2]);
    playSnd("LazerSnd", 1);
}

}  // namespace game

/*
 * Fires the sub-machine gun: once shotLeaves lets a shot go, it makes one bullet, shows flash 2
 * and plays its sound at volume 0.3.
 */
#include "game/inGame/inGameObjs/guns/SubMachineGun.h"

#include "game/inGame/ObjManager.h"

namespace game {

namespace {

constexpr int kMuzzleFlash = 2;

}  // namespace

SubMachineGun::SubMachineGun() { id = 2; }

void SubMachineGun::shootAction(const Shot& shot) {
    if (!shotLeaves()) return;
    objm->createBullet2(shot[0], shot[1], shot[2]);
    showMuzzleFlash(kMuzzleFlash, shot);
    playSnd("FireSnd1", 0.3);
}

}  // namespace game

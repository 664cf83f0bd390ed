/*
 * Fires the pistol: once shotLeaves lets a shot go, it makes one bullet, shows flash 1 and plays
 * its sound; its useOneBlt never refuses.
 */
#include "game/inGame/inGameObjs/guns/Pistol.h"

#include "game/inGame/ObjManager.h"

namespace game {

namespace {

constexpr int kMuzzleFlash = 1;

}  // namespace

void Pistol::shootAction(const Shot& shot) {
    if (!shotLeaves()) return;
    objm->createBullet1(shot[0], shot[1], shot[2]);
    showMuzzleFlash(kMuzzleFlash, shot);
    playSnd("FireSnd3", 0.5);
}

// cblt, reloading and the recoil call are never touched.
bool Pistol::useOneBlt() { return true; }

}  // namespace game

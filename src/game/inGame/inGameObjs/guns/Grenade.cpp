/*
 * Fires the grenade launcher: once shotLeaves lets a shot go, it makes one shell at the muzzle,
 * shows flash 3 and plays the shell sound.
 */
#include "game/inGame/inGameObjs/guns/Grenade.h"

#include "game/inGame/ObjManager.h"

namespace game {

namespace {

constexpr int kMuzzleFlash = 3;

}  // namespace

Grenade::Grenade() { id = 7; }

void Grenade::shootAction(const Shot& shot) {
    if (!shotLeaves()) return;
    objm->createGrenadeBullet(shot[0], shot[1], shot[2]);
    showMuzzleFlash(kMuzzleFlash, shot);
    playSnd("FireShellSnd", 0.5);
}

}  // namespace game

#include "game/inGame/inGameObjs/guns/ShotGun.h"

#include "game/geom/AngleFactors.h"
#include "game/inGame/ObjManager.h"

namespace game {

namespace {

constexpr int kMuzzleFlash = 3;
// Pellets k = -3 .. 3 leave at angle + k * 15 degrees.
constexpr int kPelletsEachSide = 3;
constexpr double kPelletSpreadDegrees = 15;

}  // namespace

ShotGun::ShotGun() { id = 4; }

void ShotGun::shootAction(const Shot& shot) {
    if (!shotLeaves()) return;
    shoot(shot[0], shot[1], shot[2]);
    showMuzzleFlash(kMuzzleFlash, shot);
    playSnd("ShotGunSnd", 0.5);
}

// Counted in whole steps, not by adding up the angle, so rounding can never
// drop or add a pellet.
void ShotGun::shoot(double x, double y, double angle) {
    for (int k = -kPelletsEachSide; k <= kPelletsEachSide; ++k)
        objm->createBullet1(x, y, angle + k * kPelletSpreadDegrees * kRadiansPerDegree);
}

}  // namespace game

#include "game/inGame/inGameObjs/guns/MachineGun.h"

#include "game/geom/AngleFactors.h"
#include "game/inGame/ObjManager.h"
#include "runtime/core/Random.h"

namespace game {

namespace {

constexpr int kMuzzleFlash = 2;
// The round starts up to 5 pixels off the muzzle on each axis.
constexpr double kStartJitter = 10;
// Its angle turns up to 10 degrees clockwise and up to 5 counter-clockwise.
constexpr double kClockwiseJitterDegrees = 10;
constexpr double kCounterClockwiseJitterDegrees = 5;

}  // namespace

MachineGun::MachineGun() { id = 5; }

void MachineGun::shootAction(const Shot& shot) {
    if (!shotLeaves()) return;
    // Drawn one by one: the order of the draws is part of a seeded replay.
    const double u1 = rt::mathRandom();
    const double u2 = rt::mathRandom();
    const double u3 = rt::mathRandom();
    const double u4 = rt::mathRandom();
    objm->createRocketBullet(shot[0] + u1 * kStartJitter - kStartJitter / 2,
                             shot[1] + u2 * kStartJitter - kStartJitter / 2,
                             shot[2] + u3 * kClockwiseJitterDegrees * kRadiansPerDegree -
                                 u4 * kCounterClockwiseJitterDegrees * kRadiansPerDegree);
    showMuzzleFlash(kMuzzleFlash, shot);
    playSnd("FireSnd2", 0.5);
}

}  // namespace game

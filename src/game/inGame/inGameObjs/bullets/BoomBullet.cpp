#include "game/inGame/inGameObjs/bullets/BoomBullet.h"

#include <cstddef>

#include "game/geom/AngleFactors.h"
#include "game/inGame/ObjManager.h"
#include "runtime/core/Random.h"
#include "runtime/geom/Point.h"

namespace game {

namespace {

constexpr std::size_t kRecord = 5;
constexpr int kBlastEffect = 6;
// The stage window the shell flies in: narrower than the screen, open at the top.
constexpr double kWindowRight = 640;
constexpr double kWindowBottom = 480;
// Fragments leave every kFanStep degrees from kFanFirst to 0, each turned by
// up to kFanSpread degrees, half of it back.
constexpr int kFanFirst = -180;
constexpr int kFanStep = 5;
constexpr double kFanSpread = 90;
constexpr double kHalfFanSpreadRadians = 0.7853985;

}  // namespace

BoomBullet::BoomBullet() {
    const double halfSize = takeRecord(kRecord)["dmgWid"].number();
    dmgRec.setRect(0, 0, halfSize, halfSize);
}

void BoomBullet::loopAction() {
    if (die) {
        if (explode) {
            boom();
            objm->createEft(kBlastEffect, x, y, 0, 1, 1, 1);
            playSnd("Boom2Snd", 1.5);
        }
        hitAround();
        objm->distoryObj(*this);
        return;
    }
    vy += grav;
    checkEnimy();
    checkLand();
    checkOutScreen();
}

void BoomBullet::render() {
    translateSkin();
    _img->loopPlay(1, _img->totalFrames());
}

void BoomBullet::checkOutScreen() {
    const rt::Point onStage = skin->localToGlobal(rt::Point(0, 0));
    if (onStage.x < 0 || onStage.x > kWindowRight || onStage.y > kWindowBottom) die = true;
}

void BoomBullet::boom() {
    for (int base = kFanFirst; base <= 0; base += kFanStep) {
        const double angle =
            base * kRadiansPerDegree + rt::mathRandom() * kFanSpread * kRadiansPerDegree - kHalfFanSpreadRadians;
        objm->createGravBullet(x, y, angle);
    }
    objm->shakeScreen();
}

void BoomBullet::hitAround() { hurtCentresIn(dmgRec); }

}  // namespace game

#include "game/inGame/inGameObjs/enimys/EnmAirplane.h"

#include <cmath>

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"
#include "runtime/core/Random.h"

namespace game {

namespace {

constexpr double kFallGravity = 0.05;
// Its height: this far below the top of the screen.
constexpr double kFlightHeight = 50;
// It stops once this close to the soldier in x.
constexpr double kFollowSlack = 20;
// Soldiers jump from behind and below it; bombs fall from below its centre.
constexpr double kDoorBehind = 88;
constexpr double kDoorDrop = 44;
constexpr double kBombDrop = 58;
// A soldier sets out for a point up to this far left of the soldier.
constexpr double kSpread = 250;
constexpr int kCrashEft = 7;

}  // namespace

EnmAirplane::EnmAirplane() { grav = kFallGravity; }

void EnmAirplane::loopAction() {
    Enimy::loopAction();
    if (!activated) return;
    if (!die) {
        aiAction();
        return;
    }
    // Not a body of the world: it falls by its own gravity, uncapped, and
    // keeps its last speed in x.
    vy += grav;
    if (!boomed) wreckStep();
    if (!solidAt(x, bottom())) return;
    objm->createEft(kCrashEft, x, bottom(), 0, 1, 1, 1);
    objm->distoryObj(*this);
}

void EnmAirplane::wreckStep() {
    if (blowUpStep(bctr, false) == BlowUp::kEnded) boomed = true;
}

void EnmAirplane::aiAction() {
    y = ctn->globalToLocal(rt::Point(0, kFlightHeight)).y;
    if (!p) return;
    const double d = p->x - x;
    if (std::fabs(d) > kFollowSlack) {
        move(d > 0 ? 1 : -1);
    } else {
        vx = 0;
    }
    if (manNum > 0 && fmCtr.countToTime()) dropSoldier();
    // Bombs go on after the last soldier.
    if (actr.countToTime()) armShot(objm->createAirBomb(x, y + kBombDrop, 0));
}

// Woken at once; the world's gravity brings him down.
void EnmAirplane::dropSoldier() {
    exchanger->setX(x - skin->scaleX() * kDoorBehind);
    exchanger->setY(y + kDoorDrop);
    const auto man = objm->createFootman(exchanger);
    man->activated = true;
    man->gotoPoint(p->x - rt::mathRandom() * kSpread, p->y);
    --manNum;
}

void EnmAirplane::move(std::int32_t dir) {
    vx = spd * dir;
    moving = true;
    skin->setScaleX(dir);
}

void EnmAirplane::render() {
    if (!activated) return;
    translateSkin();
    saveEftShow();
    _img->loopPlay(1, _img->totalFrames());
}

}  // namespace game

#include "game/inGame/inGameObjs/enimys/EnmTank.h"

#include <cmath>

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmShell.h"
#include "runtime/core/Random.h"

namespace game {

namespace {

constexpr std::int32_t kApproach = 1;
constexpr std::int32_t kFight = 2;
// It engages once the soldier is this close in x.
constexpr double kEngageDistance = 250;
// Where a soldier leaves the hatch, above the centre.
constexpr double kHatchRise = 60;
// A soldier put down behind the tank stands this far back.
constexpr double kBehind = 50;
constexpr double kHatchJumpSpeed = -6;
// A soldier from the hatch sets out for a point up to this far left of the soldier.
constexpr double kSpread = 250;
// The muzzle, from the centre.
constexpr double kMuzzleAhead = 88;
constexpr double kMuzzleRise = 26;

// Frames of "tankImg".
constexpr std::uint32_t kDriveFirst = 1, kDriveLast = 30;
constexpr std::uint32_t kFireFirst = 31, kFireLast = 47;
constexpr std::uint32_t kFiringFrame = 32;
constexpr std::uint32_t kWreckFrame = 48;

}  // namespace

void EnmTank::loopAction() {
    if (!fightOrWreckStep(boomed, [this] { aiAction(); }, [this] { wreckStep(); }) || onScreen()) return;
    // Removed before its blow-up ended, it unlocks the screen now: it will
    // not reach the frame that would.
    if (!boomed) objm->unlockScreen();
    objm->distoryObj(*this);
}

void EnmTank::wreckStep() {
    switch (blowUpStep(bctr, true)) {
        case BlowUp::kStarted: objm->cancleBoss(); break;
        case BlowUp::kEnded:
            boomed = true;
            objm->unlockScreen();
            break;
        case BlowUp::kGoingOn: break;
    }
}

void EnmTank::aiAction() {
    if (!p) return;
    if (step == kApproach) {
        approach();
    } else {
        fight();
    }
}

void EnmTank::approach() {
    const double d = p->x - x;
    if (std::fabs(d) > kEngageDistance) {
        move(d > 0 ? 1 : -1);
        return;
    }
    step = kFight;
    objm->lockCurrentScreen();
    objm->setCntBoss(self());
}

// It neither drives nor turns while it fights.
void EnmTank::fight() {
    attack();
    if (manNum > 0 && fmCtr.countToTime()) putDownSoldier();
}

// Made on the hatch and woken at once, even off screen. The soldiers
// alternate: one set behind the tank walks to a point along it, the next
// jumps out of the hatch and sets out for a point left of the soldier.
void EnmTank::putDownSoldier() {
    exchanger->setX(x);
    exchanger->setY(y - kHatchRise);
    const auto man = objm->createFootman(exchanger);
    man->activated = true;
    if (manNum % 2 == 0) {
        man->placeAt(x - skin->scaleX() * kBehind, y);
        man->gotoPoint(x - hw + rt::mathRandom() * hw * 2, y);
    } else {
        man->vy = kHatchJumpSpeed;
        man->gotoPoint(p->x - rt::mathRandom() * kSpread, p->y);
    }
    --manNum;
}

void EnmTank::render() {
    if (!activated) return;
    translateSkin();
    saveEftShow();
    if (die) {
        _img->gotoAndStop(kWreckFrame);
    } else if (attacking) {
        if (stepAttackRun(kFireFirst, kFireLast, kFireFirst, actr) == kFiringFrame) fireShell();
    } else if (moving) {
        _img->loopPlay(kDriveFirst, kDriveLast);
    } else {
        _img->gotoAndStop(kDriveFirst);
    }
}

void EnmTank::fireShell() {
    armShot(objm->createEnmShell(ahead(kMuzzleAhead), y - kMuzzleRise, facingAngle()));
    playSnd("FireShellSnd", 0.6);
}

}  // namespace game

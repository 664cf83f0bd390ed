#include "game/inGame/inGameObjs/enimys/bosses/Boss3.h"

#include <cmath>

#include "game/geom/AngleFactors.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"
#include "runtime/core/Random.h"

namespace game {

namespace {

constexpr double kContactHalfSize = 12;
constexpr std::int32_t kWaitFrames = 60;
constexpr std::int32_t kDefendFrames = 120;
constexpr std::int32_t kTraceFrames = 300;
constexpr std::int32_t kRushFrames = 240;
// World x: the entrance ends left of it, the walk-off right of the exit.
constexpr double kEntranceX = 8145;
constexpr double kExitX = 3900;
// The homing flight's damping: with a pull of spd a frame it settles at 49 x spd.
constexpr double kTraceFriction = 0.98;
// The rush's speed on each axis.
constexpr double kRushSpeed = 8;
// Above it a rush sets off right (or down); otherwise left (or up).
constexpr double kRushSideChance = 0.5;
// The contact box flies this far ahead of the centre.
constexpr double kContactAhead = 77;
// The shot leaves from here.
constexpr double kMuzzleAhead = 83;
constexpr double kMuzzleDrop = 6;
constexpr double kHalfTurn = 180;
// Its record in the boss table.
constexpr std::size_t kRecord = 2;

// Frames of "bossImg3".
constexpr std::uint32_t kIdleFirst = 1, kIdleLast = 25;
constexpr std::uint32_t kMoveFirst = 26, kMoveLast = 51;
constexpr std::uint32_t kTraceFrame = 52;
constexpr std::uint32_t kRushFirst = 53, kRushLast = 60;
constexpr std::uint32_t kShotFirst = 61, kShotLast = 90;
constexpr std::uint32_t kShotFrame = 73;
constexpr std::uint32_t kDefendFirst = 91, kDefendLast = 98;
constexpr std::uint32_t kBeatenFirst = 99, kBeatenLast = 127;
constexpr std::uint32_t kLeaveFirst = 128, kLeaveLast = 139;

}  // namespace

Boss3::Boss3() {
    atRect.setRect(0, 0, kContactHalfSize, kContactHalfSize);
    actionFunc = {[this] { wait(); }, [this] { defend(); }, [this] { tracePlayer(); }, [this] { rush(); },
                  [this] { attack(); }};
    wait();
}

void Boss3::loopAction() {
    Enimy::loopAction();
    if (die) {
        flyOff(kExitX);
    } else {
        aiAction();
    }
}

// Each fighting frame aims anew before the action's step.
void Boss3::aiAction() {
    if (step == 0) {
        walkIn(kEntranceX);
        return;
    }
    if (!p) return;
    rad = aimAtPlayer();
    BaseBoss::aiAction();
}

void Boss3::changeAction() {
    aiCtr.ct = 0;
    defending = false;
    attacking = false;
    tracing = false;
    rushing = false;
    BaseBoss::changeAction();
}

void Boss3::onKilled() {
    rushing = false;
    tracing = false;
    defending = false;
    attacking = false;
    playSnd("BossDieSnd1", 0.5);
}

void Boss3::wait() {
    halt();
    waitFor(kWaitFrames);
}

void Boss3::defend() {
    halt();
    aiCtr.ct = 0;
    aiCtr.tt = kDefendFrames;
    defending = true;
    activateAction = [this] { defendAction(); };
}

void Boss3::defendAction() {
    if (!aiCtr.countToTime()) {
        turnToPlayer();
        return;
    }
    defending = false;
    changeAction();
}

// Starts from whatever velocity the last action left.
void Boss3::tracePlayer() {
    spd = recordSpeed(kRecord);
    aiCtr.tt = kTraceFrames;
    aiCtr.ct = 0;
    activateAction = [this] { tracePlayerAction(); };
    tracing = true;
    fric = kTraceFriction;
}

void Boss3::tracePlayerAction() {
    if (aiCtr.countToTime()) {
        tracing = false;
        skin->setRotation(0);
        changeAction();
        return;
    }
    vx += std::cos(rad) * spd;
    vy += std::sin(rad) * spd;
    vx *= fric;
    vy *= fric;
    strikeAlongFlight();
}

void Boss3::rush() {
    aiCtr.ct = 0;
    aiCtr.tt = kRushFrames;
    rushing = true;
    spd = kRushSpeed;
    activateAction = [this] { rushAction(); };
    vx = rt::mathRandom() > kRushSideChance ? spd : -spd;
    vy = rt::mathRandom() > kRushSideChance ? spd : -spd;
    playSnd("BossLaughSnd", 0.6);
}

void Boss3::rushAction() {
    if (aiCtr.countToTime()) {
        rushing = false;
        spd = recordSpeed(kRecord);
        skin->setRotation(0);
        changeAction();
        return;
    }
    bounceOffScreen();
    strikeAlongFlight();
}

void Boss3::attack() {
    halt();
    activateAction = [this] { attackAction(); };
    attacking = true;
}

// The shot and the end of the action come from the render pass.
void Boss3::attackAction() { turnToPlayer(); }

// At a corner both speeds turn in the same frame.
void Boss3::bounceOffScreen() {
    const rt::Rectangle& area = objm->lvRect;
    if (x - hw < area.left()) {
        x = area.left() + hw;
        vx = -vx;
    } else if (x + hw > area.right()) {
        x = area.right() - hw;
        vx = -vx;
    }
    if (y - hh < area.top()) {
        y = area.top() + hh;
        vy = -vy;
    } else if (y + hh > area.bottom()) {
        y = area.bottom() - hh;
        vy = -vy;
    }
}

// Every frame of contact hurts; the soldier's invulnerability spaces the blows.
void Boss3::strikeAlongFlight() {
    const double heading = std::atan2(vy, vx);
    atRect.x = x + kContactAhead * std::cos(heading);
    atRect.y = y + kContactAhead * std::sin(heading);
    if (atRect.justHitAhother(*p)) p->hurt(at, id, 1);
}

void Boss3::render() {
    translateSkin();
    saveEftShow();
    if (die) {
        // It hangs still through its death clip.
        if (step == 0) halt();
        playDeathThenLeave(kBeatenFirst, kBeatenLast, kLeaveFirst, kLeaveLast);
    } else if (attacking) {
        playShotClip(kShotFirst, kShotLast, kShotFrame, attacking, [this] { fireShot(); });
    } else if (rushing) {
        _img->loopPlay(kRushFirst, kRushLast);
        faceFlight();
    } else if (tracing) {
        _img->gotoAndStop(kTraceFrame);
        faceFlight();
    } else if (defending) {
        _img->loopPlay(kDefendFirst, kDefendLast);
    } else if (moving) {
        _img->loopPlay(kMoveFirst, kMoveLast);
    } else {
        _img->loopPlay(kIdleFirst, kIdleLast);
    }
}

// Drawn facing right: flying left it is mirrored and turned half round.
void Boss3::faceFlight() {
    const double degrees = std::atan2(vy, vx) * kDegreesPerRadian;
    const bool right = vx > 0;
    skin->setScaleX(right ? 1 : -1);
    skin->setRotation(right ? degrees : degrees - kHalfTurn);
}

// Aimed along this frame's update's angle.
void Boss3::fireShot() {
    armShot(objm->createBoss1Blt(ahead(kMuzzleAhead), y + kMuzzleDrop, rad));
    playSnd("BossYellSnd", 0.6);
}

}  // namespace game

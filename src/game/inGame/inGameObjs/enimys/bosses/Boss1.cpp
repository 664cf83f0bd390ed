#include "game/inGame/inGameObjs/enimys/bosses/Boss1.h"

#include <cmath>

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"

namespace game {

namespace {

constexpr double kStrikeHalfSize = 17;
constexpr std::int32_t kWaitFrames = 120;
constexpr std::int32_t kDefendFrames = 120;
constexpr std::int32_t kApproachFrames = 180;
constexpr std::int32_t kJumpAwayFrames = 120;
// World x: the entrance ends left of it, the walk-off right of the exit.
constexpr double kEntranceX = 4468;
constexpr double kExitX = 4667;
// The approach ends this close to the soldier, in x.
constexpr double kStrikeDistance = 70;
constexpr double kJumpAwaySpeed = 1.4;
// gotoPlayer's sub-steps.
constexpr std::int32_t kApproach = 1;
constexpr std::int32_t kStrike = 2;
// The blow's box lies this far ahead of and below the centre.
constexpr double kBlowAhead = 35;
constexpr double kBlowDrop = 10;
// The shot leaves from here.
constexpr double kMuzzleAhead = 42;
constexpr double kMuzzleDrop = 3;
// Its record in the boss table.
constexpr std::size_t kRecord = 0;

// Frames of "bossImg1".
constexpr std::uint32_t kIdleFirst = 1, kIdleLast = 26;
constexpr std::uint32_t kWalkFirst = 27, kWalkLast = 42;
constexpr std::uint32_t kJumpFrame = 43;
constexpr std::uint32_t kStrikeFirst = 44, kStrikeLast = 76;
constexpr std::uint32_t kBlowFirst = 55, kBlowLast = 69;
constexpr std::uint32_t kShotFirst = 77, kShotLast = 107;
constexpr std::uint32_t kShotFrame = 93;
constexpr std::uint32_t kDefendFrame = 108;
constexpr std::uint32_t kBeatenFirst = 109, kBeatenLast = 137;
constexpr std::uint32_t kLeaveFirst = 138, kLeaveLast = 153;

}  // namespace

Boss1::Boss1() {
    atRect.setRect(0, 0, kStrikeHalfSize, kStrikeHalfSize);
    actionFunc = {[this] { wait(); }, [this] { defend(); }, [this] { gotoPlayer(); }, [this] { jumpAway(); },
                  [this] { shootPlayer(); }};
    wait();
}

void Boss1::loopAction() {
    Enimy::loopAction();
    walkerStep(kExitX);
}

void Boss1::aiAction() { walkerAi(kEntranceX); }

void Boss1::changeAction() {
    attacking = false;
    defending = false;
    shooting = false;
    BaseBoss::changeAction();
}

void Boss1::onKilled() {
    shooting = false;
    defending = false;
    attacking = false;
    playSnd("BossDieSnd1", 0.5);
}

// The timer keeps its count: every action leaves it at 0.
void Boss1::wait() {
    aiCtr.tt = kWaitFrames;
    activateAction = [this] { waitAction(); };
}

void Boss1::defend() {
    defending = true;
    aiCtr.tt = kDefendFrames;
    activateAction = [this] { defendAction(); };
    playSnd("BossYellSnd", 0.6);
}

void Boss1::defendAction() {
    if (!aiCtr.countToTime()) {
        turnToPlayer();
        return;
    }
    defending = false;
    changeAction();
}

void Boss1::gotoPlayer() {
    aiStep = kApproach;
    activateAction = [this] { gotoPlayerAction(); };
    aiCtr.tt = kApproachFrames;
}

// Walks up to the soldier, for at most kApproachFrames, then strikes; the
// strike clip's end in the render pass ends the action.
void Boss1::gotoPlayerAction() {
    if (aiStep == kStrike) {
        strike();
        return;
    }
    const double dx = p->x - x;
    if (std::fabs(dx) < kStrikeDistance) {
        aiStep = kStrike;
    } else {
        move(dx > 0 ? 1 : -1);
    }
    if (aiCtr.countToTime()) aiStep = kStrike;
}

// The soldier's invulnerability after a hit keeps it to one blow per strike.
void Boss1::strike() {
    if (!attacking) attack();
    const std::uint32_t frame = _img->currentFrame();
    if (!attacking || frame < kBlowFirst || frame > kBlowLast) return;
    atRect.x = ahead(kBlowAhead);
    atRect.y = y + kBlowDrop;
    if (atRect.justHitAhother(*p)) p->hurt(at, id, x > p->x ? 1 : -1);
}

void Boss1::jumpAway() {
    setOffJumpAway(kJumpAwayFrames, kJumpAwaySpeed);
    activateAction = [this] { jumpAwayAction(); };
}

void Boss1::jumpAwayAction() {
    if (!runToJumpTarget()) return;
    aiCtr.ct = 0;
    spd = recordSpeed(kRecord);
    changeAction();
}

void Boss1::shootPlayer() {
    activateAction = [this] { shootPlayerAction(); };
    shooting = true;
    turnToPlayer();
    playSnd("ElecSnd", 0.6);
}

// The shot and the end of the action come from the render pass.
void Boss1::shootPlayerAction() {}

void Boss1::render() {
    translateSkin();
    saveEftShow();
    if (die) {
        playDeathThenLeave(kBeatenFirst, kBeatenLast, kLeaveFirst, kLeaveLast);
    } else if (attacking) {
        if (!_img->playAndStopAt(kStrikeFirst, kStrikeLast)) return;
        aiCtr.ct = 0;
        changeAction();
        attacking = false;
        _img->gotoAndStop(kStrikeFirst);
    } else if (shooting) {
        playShotClip(kShotFirst, kShotLast, kShotFrame, shooting, [this] { fireShot(); });
    } else if (defending) {
        _img->gotoAndStop(kDefendFrame);
    } else if (jumping) {
        _img->gotoAndStop(kJumpFrame);
    } else if (moving) {
        _img->loopPlay(kWalkFirst, kWalkLast);
    } else {
        _img->loopPlay(kIdleFirst, kIdleLast);
    }
}

void Boss1::fireShot() {
    armShot(objm->createBoss1Blt(ahead(kMuzzleAhead), y + kMuzzleDrop, aimAtPlayer()));
}

}  // namespace game

#include "game/inGame/inGameObjs/enimys/bosses/Boss2.h"

#include <cmath>

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmShell.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/SmallBlt.h"
#include "runtime/core/Random.h"

namespace game {

namespace {

constexpr double kContactHalfSize = 37;
constexpr std::int32_t kWaitFrames = 60;
constexpr std::int32_t kDefendFrames = 120;
constexpr std::int32_t kJumpAwayFrames = 120;
// World x: the entrance ends left of it, the walk-off right of the exit.
constexpr double kEntranceX = 8145;
constexpr double kExitX = 8295;
constexpr double kJumpAwaySpeed = 1;
// After the strike: below it a new action, else a jump away.
constexpr double kNewActionAfterStrike = 0.5;
// After the shot: below the first a strike, below the second another shot,
// else a new action.
constexpr double kStrikeAfterShot = 0.3;
constexpr double kShootAgain = 0.6;
// Above it a small bullet flies level; otherwise straight at the soldier.
constexpr double kLevelShotChance = 0.5;
// The boss's shots leave faster than their records say.
constexpr double kShotSpeedUp = 3;
// A small bullet starts level toward the soldier's side: this angle faces left.
constexpr double kFacingLeft = 3.1415926;
// The shots leave from here.
constexpr double kSmallBltAhead = 69;
constexpr double kSmallBltDrop = 9;
constexpr double kShellAhead = 38;
constexpr double kShellDrop = 11;
// Its record in the boss table.
constexpr std::size_t kRecord = 1;

// Frames of "bossImg2".
constexpr std::uint32_t kIdleFirst = 1, kIdleLast = 30;
constexpr std::uint32_t kWalkFirst = 31, kWalkLast = 46;
constexpr std::uint32_t kJumpFrame = 47;
constexpr std::uint32_t kStrikeFirst = 48, kStrikeLast = 87;
constexpr std::uint32_t kShotFirst = 88, kShotLast = 117;
constexpr std::uint32_t kShellFrame = 104;
constexpr std::uint32_t kDefendFirst = 118, kDefendLast = 119;
constexpr std::uint32_t kBeatenFirst = 118, kBeatenLast = 127;
constexpr std::uint32_t kLeaveFirst = 128, kLeaveLast = 143;

bool isSmallBltFrame(std::uint32_t frame) { return frame == 61 || frame == 65 || frame == 68 || frame == 71; }

}  // namespace

Boss2::Boss2() {
    atRect.setRect(0, 0, kContactHalfSize, kContactHalfSize);
    actionFunc = {[this] { wait(); }, [this] { defend(); }, [this] { gotoPlayer(); }, [this] { jumpAway(); },
                  [this] { shootPlayer(); }};
    wait();
}

void Boss2::loopAction() {
    Enimy::loopAction();
    walkerStep(kExitX);
}

void Boss2::aiAction() { walkerAi(kEntranceX); }

void Boss2::changeAction() {
    aiCtr.ct = 0;
    BaseBoss::changeAction();
}

void Boss2::onKilled() {
    shooting = false;
    defending = false;
    attacking = false;
    playSnd("BossDieSnd1", 0.5);
}

void Boss2::wait() { waitFor(kWaitFrames); }

void Boss2::defend() {
    aiCtr.ct = 0;
    defending = true;
    aiCtr.tt = kDefendFrames;
    activateAction = [this] { defendAction(); };
    playSnd("ElecSnd", 0.6);
}

// The soldier's invulnerability after a hit spaces the contact's blows.
void Boss2::defendAction() {
    if (aiCtr.countToTime()) {
        defending = false;
        changeAction();
        return;
    }
    turnToPlayer();
    atRect.x = x;
    atRect.y = y;
    if (atRect.justHitAhother(p->getAABB())) p->hurt(at, id, 1);
}

// A strike in place: the render pass fires its bullets and ends its clip.
void Boss2::gotoPlayer() {
    activateAction = [this] { gotoPlayerAction(); };
    attacking = true;
    turnToPlayer();
}

// A strike whose clip has gone would wait for its end forever: it gives way.
void Boss2::gotoPlayerAction() {
    if (_img->currentFrame() != kStrikeLast) {
        if (!attacking) changeAction();
        return;
    }
    if (rt::mathRandom() < kNewActionAfterStrike) {
        changeAction();
    } else {
        jumpAway();
    }
}

void Boss2::jumpAway() {
    setOffJumpAway(kJumpAwayFrames, kJumpAwaySpeed);
    activateAction = [this] { jumpAwayAction(); };
}

void Boss2::jumpAwayAction() {
    if (!runToJumpTarget()) return;
    spd = recordSpeed(kRecord);
    changeAction();
}

void Boss2::shootPlayer() {
    activateAction = [this] { shootPlayerAction(); };
    shooting = true;
    turnToPlayer();
}

// A shot whose clip has gone would wait for its end forever: it gives way.
void Boss2::shootPlayerAction() {
    if (_img->currentFrame() != kShotLast) {
        if (!shooting) changeAction();
        return;
    }
    const double r = rt::mathRandom();
    if (r < kStrikeAfterShot) {
        gotoPlayer();
    } else if (r < kShootAgain) {
        shootPlayer();
    } else {
        changeAction();
    }
}

void Boss2::render() {
    translateSkin();
    saveEftShow();
    if (die) {
        playDeathThenLeave(kBeatenFirst, kBeatenLast, kLeaveFirst, kLeaveLast);
    } else if (attacking) {
        if (_img->playAndStopAt(kStrikeFirst, kStrikeLast)) {
            attacking = false;
        } else if (isSmallBltFrame(_img->currentFrame())) {
            smallBlt();
        }
    } else if (shooting) {
        if (_img->playAndStopAt(kShotFirst, kShotLast)) {
            shooting = false;
        } else if (_img->currentFrame() == kShellFrame) {
            shell();
        }
    } else if (defending) {
        _img->loopPlay(kDefendFirst, kDefendLast);
    } else if (jumping) {
        _img->gotoAndStop(kJumpFrame);
    } else if (moving) {
        _img->loopPlay(kWalkFirst, kWalkLast);
    } else {
        _img->loopPlay(kIdleFirst, kIdleLast);
    }
}

// Half of them fly level at the raised speed, the others at the soldier.
void Boss2::smallBlt() {
    const double r = rt::mathRandom();
    const double aim = aimAtPlayer();
    const bool right = p->x > x;
    const auto bullet = objm->createEblt1(ahead(kSmallBltAhead), y + kSmallBltDrop, right ? 0 : kFacingLeft);
    armShot(bullet);
    bullet->spd += kShotSpeedUp;
    if (r > kLevelShotChance) {
        bullet->vx = right ? bullet->spd : -bullet->spd;
    } else {
        bullet->vx = std::cos(aim) * bullet->spd;
        bullet->vy = std::sin(aim) * bullet->spd;
    }
}

void Boss2::shell() {
    const double aim = aimAtPlayer();
    const auto shot = objm->createEnmShell(ahead(kShellAhead), y + kShellDrop, aim);
    armShot(shot);
    shot->spd += kShotSpeedUp;
    shot->vx = std::cos(aim) * shot->spd;
    shot->vy = std::sin(aim) * shot->spd;
    playSnd("FireShellSnd", 0.6);
}

}  // namespace game

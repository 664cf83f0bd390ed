#include "game/inGame/inGameObjs/enimys/bosses/Boss4.h"

#include <cmath>

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"
#include "runtime/core/Random.h"

namespace game {

namespace {

constexpr double kUnusedHalfSize = 12;
constexpr std::int32_t kWaitFrames = 60;
// World x: the entrance ends left of it, the walk-off right of the exit.
constexpr double kEntranceX = 5134;
constexpr double kExitX = 5257;
constexpr double kEntranceSpeed = 0.4;
// The friction it sets while entering, where nothing applies it.
constexpr double kFriction = 0.8;
// A run's speed is the record's give or take this much.
constexpr double kRunSpeedSpread = 3;
// A run's point lies within this part of the locked screen, from its corner.
constexpr double kRunWidth = 640;
constexpr double kRunHeight = 380;
// The beam and the fire ball leave from here.
constexpr double kMuzzleAhead = 30;
constexpr double kMuzzleDrop = 15;

// Frames of "bossImg4".
constexpr std::uint32_t kIdleFirst = 1, kIdleLast = 30;
constexpr std::uint32_t kFlyFirst = 31, kFlyLast = 42;
constexpr std::uint32_t kBeamFirst = 43, kBeamLast = 78;
constexpr std::uint32_t kBeamFrame = 62;
constexpr std::uint32_t kShotFirst = 62, kShotLast = 78;
constexpr std::uint32_t kShotFrame = 63;
constexpr std::uint32_t kBeatenFirst = 79, kBeatenLast = 108;
constexpr std::uint32_t kLeaveFirst = 109, kLeaveLast = 133;

}  // namespace

Boss4::Boss4() {
    atRect.setRect(0, 0, kUnusedHalfSize, kUnusedHalfSize);
    actionFunc = {[this] { wait(); }, [this] { attack(); }, [this] { shoot(); }, [this] { run(); }};
    wait();
}

void Boss4::enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    BaseBoss::enimyInit(players, record);
    recordSpeed_ = spd;
}

// It does not block the soldier; dead, it drifts off once its death clip has ended.
void Boss4::loopAction() {
    Enimy::loopAction();
    if (!die) {
        aiAction();
        return;
    }
    flyOff(kExitX);
}

// The entrance speeds up unchecked; the fight starts at rest.
void Boss4::aiAction() {
    if (step != 0) {
        BaseBoss::aiAction();
        return;
    }
    if (enterAndStop(kEntranceX, kEntranceSpeed, kFriction)) spd = recordSpeed_;
}

void Boss4::changeAction() {
    halt();
    aiCtr.ct = 0;
    shooting = false;
    attacking = false;
    BaseBoss::changeAction();
}

void Boss4::onKilled() {
    shooting = false;
    attacking = false;
    playSnd("BossDieSnd1", 0.5);
}

void Boss4::wait() {
    halt();
    waitFor(kWaitFrames);
}

void Boss4::attack() {
    halt();
    aiVal[0] = p->x;
    aiVal[1] = p->y;
    activateAction = [this] { attackAction(); };
    attacking = true;
    playSnd("ElecSnd", 0.6);
}

// The beam and the end of the action come from the render pass.
void Boss4::attackAction() { turnToPlayer(); }

void Boss4::shoot() {
    shooting = true;
    halt();
    activateAction = [this] { shootAction(); };
}

// The fire ball and the end of the action come from the render pass.
void Boss4::shootAction() {}

void Boss4::run() {
    spd = recordSpeed_ + rt::mathRandom() * 2 * kRunSpeedSpread - kRunSpeedSpread;
    if (spd <= 0) {
        changeAction();
        return;
    }
    const double targetX = objm->lvRect.x + rt::mathRandom() * kRunWidth;
    const double targetY = objm->lvRect.y + rt::mathRandom() * kRunHeight;
    aiVal[0] = targetX;
    aiVal[1] = targetY;
    const double angle = std::atan2(targetY - y, targetX - x);
    vx = std::cos(angle) * spd;
    vy = std::sin(angle) * spd;
    activateAction = [this] { runAction(); };
}

// Tested before this frame's move.
void Boss4::runAction() {
    skin->setScaleX(vx > 0 ? 1 : -1);
    if (std::fabs(aiVal[0] - x) < spd && std::fabs(aiVal[1] - y) < spd) changeAction();
}

void Boss4::render() {
    translateSkin();
    saveEftShow();
    if (die) {
        // It hangs still through its death clip.
        if (step == 0) halt();
        playDeathThenLeave(kBeatenFirst, kBeatenLast, kLeaveFirst, kLeaveLast);
    } else if (attacking) {
        playShotClip(kBeamFirst, kBeamLast, kBeamFrame, attacking, [this] { fireBeam(); });
    } else if (shooting) {
        playShotClip(kShotFirst, kShotLast, kShotFrame, shooting, [this] { fireGhost(); });
    } else if (moving) {
        _img->loopPlay(kFlyFirst, kFlyLast);
    } else {
        _img->loopPlay(kIdleFirst, kIdleLast);
    }
}

// At the point the attack began with.
void Boss4::fireBeam() {
    const double muzzleX = ahead(kMuzzleAhead);
    const double muzzleY = y + kMuzzleDrop;
    armShot(objm->createElecLight(muzzleX, muzzleY, std::atan2(aiVal[1] - muzzleY, aiVal[0] - muzzleX)));
}

void Boss4::fireGhost() { armShot(objm->createGhostFire(ahead(kMuzzleAhead), y + kMuzzleDrop)); }

}  // namespace game

#include "game/inGame/inGameObjs/enimys/bosses/Boss5.h"

#include <cmath>

#include "game/DataManager.h"
#include "game/geom/AngleFactors.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmGrenade.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmShell.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/FireBlt.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/MortarBlt.h"
#include "runtime/core/Random.h"

namespace game {

namespace {

constexpr double kUnusedHalfSize = 12;
constexpr std::int32_t kWaitFrames = 60;
constexpr std::int32_t kStampFrames = 120;
// World x: the entrance ends left of it.
constexpr double kEntranceX = 712;
constexpr double kEntranceSpeed = 0.2;
constexpr double kFriction = 0.8;
// Its record in the boss table.
constexpr std::size_t kRecord = 4;

// The arena, in world coordinates: summons stand at one of two sides, shells
// fall from near its top, blasts go off anywhere in it.
constexpr double kSummonLeftX = 0;
constexpr double kSummonRightX = 640;
constexpr double kSummonY = 320;
constexpr double kShellDropWidth = 560;
constexpr double kShellDropY = 53;
constexpr double kArenaWidth = 640;
constexpr double kArenaHeight = 480;

// The summons, by draw; a draw of 4 summons nothing.
constexpr std::int32_t kSummonKinds = 5;
enum Summon : std::int32_t { kFootman, kShieldMan, kRocketMan, kFireMan };

// The finale: a blast every 10 frames, at a random size from half to full.
constexpr std::int32_t kBlastInterval = 10;
constexpr std::int32_t kBlastEft = 7;
constexpr double kShakeStrength = 3;
constexpr double kStampShake = 4;

// Where its projectiles leave from, ahead of and below its centre.
constexpr double kThrowAhead = 30;
constexpr double kThrowDrop = -64;
constexpr double kGunAhead = 117;
constexpr double kGunDrop = 27;
// Radians: the grenade goes up and forward at 45 degrees; the flame straight ahead.
constexpr double kGrenadeRight = -0.7853985;
constexpr double kGrenadeLeft = -2.3561955;
constexpr double kFlameLeft = 3.141594;
constexpr double kStraightDown = 1.570797;
// The mortar fan: six shells between 10 and 80 degrees above the forward horizontal.
constexpr int kMortarShells = 6;
constexpr double kFanSpread = 70;
constexpr double kFanRight = -10;
constexpr double kFanLeft = -100;
constexpr double kMortarGravity = 0.02;
// Its shells fly faster than a tank's.
constexpr double kShellSpeedUp = 3;

// Frames of "bossImg5".
constexpr std::uint32_t kIdleFirst = 1, kIdleLast = 24;
constexpr std::uint32_t kWalkFirst = 25, kWalkLast = 41;
constexpr std::uint32_t kShotFirst = 42, kShotLast = 82;
constexpr std::uint32_t kShotFrame = 63;
constexpr std::uint32_t kThrowFirst = 83, kThrowLast = 122;
constexpr std::uint32_t kThrowFrame = 100;
constexpr std::uint32_t kStampFirst = 97, kStampLast = 106;
constexpr std::uint32_t kStampFrame = 100;
constexpr std::uint32_t kBeatenFirst = 123, kBeatenLast = 157;

}  // namespace

Boss5::Boss5() {
    atRect.setRect(0, 0, kUnusedHalfSize, kUnusedHalfSize);
    actionFunc = {[this] { wait(); }, [this] { attack(); }, [this] { shoot(); }, [this] { shake(); }};
    wait();
}

// Dead, it stands through its death clip, then the finale.
void Boss5::loopAction() {
    Enimy::loopAction();
    if (!die) {
        aiAction();
    } else if (step == 1) {
        finale();
    }
}

void Boss5::finale() {
    if (boomCtr.countToTime()) {
        DataManager::gameWin = true;
        return;
    }
    if (boomCtr.ct % kBlastInterval != 0) return;
    const double scale = rt::mathRandom() * 0.5 + 0.5;
    const double blastX = rt::mathRandom() * kArenaWidth;
    const double blastY = rt::mathRandom() * kArenaHeight;
    objm->createEft(kBlastEft, blastX, blastY, 0, 1, scale, scale);
    objm->smaleShakeScreen(kShakeStrength);
}

// The entrance starts at rest; in the fight it blocks the soldier and summons.
void Boss5::aiAction() {
    if (step == 0) {
        if (enterAndStop(kEntranceX, kEntranceSpeed, kFriction)) spd = recordSpeed(kRecord);
        return;
    }
    blockEnimy();
    BaseBoss::aiAction();
    if (manCtr.countToTime()) summon();
}

// The marker moves even when nothing comes.
void Boss5::summon() {
    replacer->setX(rt::mathRandom() > 0.5 ? kSummonRightX : kSummonLeftX);
    replacer->setY(kSummonY);
    ctn->addChild(replacer);
    switch (static_cast<std::int32_t>(rt::mathRandom() * kSummonKinds)) {
        case kFootman:
            objm->createFootman(replacer);
            break;
        case kShieldMan:
            objm->createShieldMan(replacer);
            break;
        case kRocketMan:
            objm->createRocketMan(replacer);
            break;
        case kFireMan:
            objm->createFireMan(replacer);
            break;
        default:
            break;
    }
}

void Boss5::changeAction() {
    halt();
    aiCtr.ct = 0;
    shooting = false;
    attacking = false;
    BaseBoss::changeAction();
}

void Boss5::onKilled() {
    shaking = false;
    shooting = false;
    attacking = false;
}

void Boss5::wait() {
    halt();
    waitFor(kWaitFrames);
}

void Boss5::attack() {
    halt();
    activateAction = [this] { attackAction(); };
    attacking = true;
}

// The throw and the end of the action come from the render pass.
void Boss5::attackAction() { turnToPlayer(); }

void Boss5::shoot() {
    shooting = true;
    halt();
    activateAction = [this] { shootAction(); };
}

// The shot and the end of the action come from the render pass.
void Boss5::shootAction() {}

void Boss5::shake() {
    aiCtr.tt = kStampFrames;
    aiCtr.ct = 0;
    shaking = true;
    activateAction = [this] { shakeAction(); };
}

// The shells of the stamp come from the render pass.
void Boss5::shakeAction() {
    if (!aiCtr.countToTime()) {
        objm->smaleShakeScreen(kStampShake);
        return;
    }
    shaking = false;
    changeAction();
}

// A clip that follows another inside its range goes on from where that one
// left it: an attack after a stamp is short, and may throw nothing.
void Boss5::render() {
    translateSkin();
    saveEftShow();
    if (die) {
        if (step != 0) return;
        halt();
        playDeathClip(kBeatenFirst, kBeatenLast);
    } else if (attacking) {
        playShotClip(kThrowFirst, kThrowLast, kThrowFrame, attacking, [this] { throwShot(); });
    } else if (shooting) {
        playShotClip(kShotFirst, kShotLast, kShotFrame, shooting, [this] { gunShot(); });
    } else if (shaking) {
        _img->loopPlay(kStampFirst, kStampLast);
        if (_img->currentFrame() != kStampFrame) return;
        createshake();
        playSnd("Boom1Snd", 1.5);
    } else if (moving) {
        _img->loopPlay(kWalkFirst, kWalkLast);
    } else {
        _img->loopPlay(kIdleFirst, kIdleLast);
    }
}

void Boss5::throwShot() {
    if (rt::mathRandom() > 0.5) {
        creategrenade();
    } else {
        createMortar();
    }
}

void Boss5::gunShot() {
    if (rt::mathRandom() > 0.5) {
        createfire();
    } else {
        createcanon();
    }
}

double Boss5::facing() const { return skin->scaleX(); }

void Boss5::creategrenade() {
    const double d = facing();
    armShot(objm->createEnmGre(x + kThrowAhead * d, y + kThrowDrop, d > 0 ? kGrenadeRight : kGrenadeLeft));
    playSnd("ShootSnd1", 1.2);
}

void Boss5::createMortar() {
    const double d = facing();
    for (int k = 0; k < kMortarShells; ++k) {
        const double degrees = -rt::mathRandom() * kFanSpread + (d > 0 ? kFanRight : kFanLeft);
        const auto shell = objm->createMortarBlt(x + kThrowAhead * d, y + kThrowDrop, degrees * kRadiansPerDegree);
        shell->grav = kMortarGravity;
        armShot(shell);
    }
    playSnd("ShootSnd1", 1.2);
}

void Boss5::createfire() {
    const double d = facing();
    armShot(objm->createEnmFire(x + kGunAhead * d, y + kGunDrop, d == 1 ? 0 : kFlameLeft));
    armShot(objm->createGhostFire(x + kGunAhead * d, y + kGunDrop));
}

void Boss5::createcanon() {
    const double d = facing();
    const double angle = aimAtPlayer();
    const auto shell = objm->createEnmShell(x + kGunAhead * d, y + kGunDrop, angle);
    shell->spd += kShellSpeedUp;
    shell->vx = std::cos(angle) * shell->spd;
    shell->vy = std::sin(angle) * shell->spd;
    armShot(shell);
    playSnd("ShootSnd1", 1.2);
}

// From above the arena; only its fall speeds up.
void Boss5::createshake() {
    const auto shell = objm->createEnmShell(rt::mathRandom() * kShellDropWidth, kShellDropY, kStraightDown);
    shell->spd += kShellSpeedUp;
    shell->vy = shell->spd;
    armShot(shell);
}

}  // namespace game

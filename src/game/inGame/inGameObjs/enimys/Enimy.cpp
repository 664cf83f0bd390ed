#include "game/inGame/inGameObjs/enimys/Enimy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/CastData.h"
#include "game/DataManager.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/LandMng.h"
#include "game/inGame/inGameObjs/Player.h"
#include "runtime/core/Random.h"

namespace game {

namespace {

// Render passes of the hit flicker.
constexpr std::int32_t kFlickerPasses = 15;
// Every hit takes at least this much health.
constexpr double kLeastDamage = 0.1;
// Damage types (the attacking projectile's id) and the deaths they cause.
constexpr std::int32_t kFlameType = 3;
constexpr std::int32_t kLaserType = 5;
constexpr std::int32_t kShellType = 6;
constexpr std::int32_t kHandGrenadeType = 8;
// A walker looks this far ahead for walls and gaps.
constexpr double kProbeAhead = 40;
// Ground this far below the feet ahead counts as no gap.
constexpr double kGapDepth = 10;
// A walk ends this close to its point, in x.
constexpr double kArrivalDistance = 1;

// Effect ids of the standard death.
constexpr std::int32_t kDeathEft = 101;
constexpr std::int32_t kShockEft = 102;
constexpr std::int32_t kFireEft = 103;
constexpr std::int32_t kBurnEft = 104;
constexpr std::int32_t kBlownEft = 107;

// A wreck's blow-up: the large blast on its first frame, then a small one
// (effect 6 or 7, at half size) every tenth frame, with a shake of this strength.
constexpr std::int32_t kBlastEvery = 10;
constexpr int kSmallBlastEft = 6;
constexpr int kSmallBlastKinds = 2;
constexpr double kSmallBlastScale = 0.5;
constexpr double kBlastShake = 3;
constexpr int kLargeBlastEft = 8;
// Straight left for a shot, a hair above pi: the difference moves a shot by
// about a thousandth of a pixel across the screen.
constexpr double kLeftAngle = 3.141594;

}  // namespace

void Enimy::loopAction() {
    moving = false;
    if (!p && ps && !ps->empty()) p = ps->front();
    checkActivate();
}

void Enimy::checkActivate() {
    if (!activated) activated = onScreen();
}

void Enimy::hurt(double damage, std::int32_t type, std::int32_t direction) {
    if (die) return;
    const double before = hp;
    const double taken = damage - df;
    hp -= taken > 0 ? taken : kLeastDamage;
    htgNum = type;
    dmgDire = direction;
    if (hp < before) saving = true;
    if (hp > 0) return;
    die = true;
    if (type == kFlameType) {
        burned = true;
    } else if (type == kLaserType) {
        shocked = true;
    } else if (type == kShellType || type == kHandGrenadeType) {
        exploded = true;
    }
    if (coin <= 0) return;
    objm->addCoin(coin);
    objm->addKill(1);
    objm->createCoinEft(x, y - hh * 0.5, coin);
}

void Enimy::move(std::int32_t dir) {
    if (attacking) return;
    vx += spd * dir;
    moving = true;
    skin->setScaleX(dir);
}

// vy takes the record's power upward: the records hold it positive.
void Enimy::jump() {
    if (jumping) return;
    jumping = true;
    vy = -jpow;
}

void Enimy::attack() {
    if (!attacking && !jumping) attacking = true;
}

void Enimy::turnToPlayer() { skin->setScaleX(p->x > x ? 1 : -1); }

double Enimy::getPlrDis() { return std::sqrt((p->x - x) * (p->x - x) + (p->y - y) * (p->y - y)); }

void Enimy::gotoPoint(double px, double py) {
    movedp = BPoint(px, py);
    busy = true;
    behavAction = [this] { gotopointAction(); };
}

// Jumps at a wall ahead, and at a gap ahead only when the soldier is higher
// up: otherwise it walks off the edge after him.
void Enimy::gotopointAction() {
    if (std::fabs(x - movedp.x) < kArrivalDistance) {
        busy = false;
        return;
    }
    move(movedp.x > x ? 1 : -1);
    const double probeX = x + kProbeAhead * skin->scaleX();
    if (solidAt(probeX, y)) jump();
    if (solidAt(probeX, y + hh + kGapDepth)) return;
    if (p && p->y < y) jump();
}

void Enimy::flyToPoint(double px, double py) {
    movedp = BPoint(px, py);
    busy = true;
    behavAction = [this] { flytopointAction(); };
}

void Enimy::flytopointAction() {
    const double dx = movedp.x - x;
    const double dy = movedp.y - y;
    if (std::fabs(dx) < spd && std::fabs(dy) < spd) {
        vx = 0;
        vy = 0;
        busy = false;
        behavAction = nullptr;
        return;
    }
    const double angle = std::atan2(dy, dx);
    vx = std::cos(angle) * spd;
    vy = std::sin(angle) * spd;
}

void Enimy::enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    activated = false;
    ps = players;
    id = record["id"].toInt();
    hp = record["hp"].number();
    thp = hp;
    at = record["at"].number() + DataManager::lvNum * CastData::ins().other["lvAtAdd"].number();
    df = record["df"].number();
    coin = record["coin"].toInt();
    spd = record["spd"].number();
    if (ps && !ps->empty()) p = ps->front();
    hmcNum = record["hurtMc"].toInt();
    behavCtr = Counter(1, 0);
    movedp = BPoint(0, 0);
    behavAction = nullptr;
    jpow = record["jpow"].number();
    saveCtr = Counter(kFlickerPasses, 0);
    svClTsf = rt::ColorTransform();
}

double Enimy::cntHpPar() { return hp / thp; }

// The record's hit mark at a random point of the box.
void Enimy::showHurtMc() {
    if (saving) return;
    const double r1 = rt::mathRandom();
    const double r2 = rt::mathRandom();
    objm->createEft(hmcNum, x + r1 * hw * 2 - hw, y + r2 * hh * 2 - hh, 0, 1, dmgDire, 1);
}

// Both boxes are taken where this frame's velocities put them, so the soldier
// is stopped before he sinks in.
void Enimy::blockEnimy() {
    if (!p) return;
    preUpdate();
    const BaseRect& soldier = p->preUpdate();
    soldier.hitAnother(preRect, hf);
    if (!hf.hit) return;
    if (hf.sideHit()) {
        p->vx = 0;
        p->x = soldier.x < preRect.x ? x - hf.aw : x + hf.aw;
    } else if (soldier.y < preRect.y) {
        p->vy = -kBounceSpeed;
        p->y = y - hf.ah + 1;
    } else {
        vy = -kBounceSpeed;
        y = p->y - hf.ah;
    }
}

// A later hit does not lengthen the flicker: hurt only keeps it going.
void Enimy::saveEftShow() {
    if (!saving) return;
    if (saveCtr.countToTime()) {
        saving = false;
        svClTsf.redMultiplier = 1;
        svClTsf.greenMultiplier = 1;
        svClTsf.blueMultiplier = 1;
    } else {
        svClTsf.redMultiplier = rt::mathRandom();
        svClTsf.greenMultiplier = rt::mathRandom();
        svClTsf.blueMultiplier = rt::mathRandom();
    }
    skin->transform().setColorTransform(svClTsf);
}

std::shared_ptr<Enimy> Enimy::self() { return std::static_pointer_cast<Enimy>(shared_from_this()); }

void Enimy::standardDeath() {
    const auto effect = [this](std::int32_t eft, std::int32_t times) { objm->createEft(eft, x, y, 0, times, dmgDire, 1); };
    if (burned) {
        effect(kBurnEft, 1);
        effect(kFireEft, 1);
    } else if (shocked) {
        effect(kShockEft, 2);
        effect(kBurnEft, 1);
    } else if (exploded) {
        effect(kBlownEft, 1);
    } else {
        effect(kDeathEft, 1);
    }
    playManDieSnd();
    objm->distoryObj(*this);
}

void Enimy::playManDieSnd() {
    constexpr int kCries = 4;
    playSnd("ManDieSnd" + std::to_string(static_cast<int>(rt::mathRandom() * kCries) + 1), 0.4);
}

void Enimy::fightOnFoot(double range) {
    if (!p) return;
    blockEnimy();
    pursue(range);
}

void Enimy::pursue(double range) {
    if (busy) {
        if (behavAction) behavAction();
        return;
    }
    if (getPlrDis() <= range) {
        turnToPlayer();
        attack();
        return;
    }
    const double side = p->x > x ? -1 : 1;
    gotoPoint(p->x + rt::mathRandom() * side * range, p->y);
}

void Enimy::footSoldierStep(double range) {
    if (!activated) return;
    if (die) {
        standardDeath();
    } else {
        fightOnFoot(range);
    }
}

bool Enimy::startAttackRun(std::int32_t holdPasses) {
    if (attacking || jumping) return false;
    attacking = true;
    behavCtr.ct = 0;
    behavCtr.tt = holdPasses;
    return true;
}

std::uint32_t Enimy::showWalker(const WalkerFrames& frames) {
    translateSkin();
    saveEftShow();
    if (jumping) {
        _img->gotoAndStop(frames.jump);
    } else if (moving) {
        _img->loopPlay(frames.walkFirst, frames.walkLast);
    } else if (attacking) {
        return stepAttackRun(frames.runFirst, frames.runLast, frames.runFirst);
    } else {
        _img->loopPlay(frames.idleFirst, frames.idleLast);
    }
    return 0;
}

std::uint32_t Enimy::stepAttackRun(std::uint32_t first, std::uint32_t last, std::uint32_t restFrame) {
    return stepAttackRun(first, last, restFrame, behavCtr);
}

std::uint32_t Enimy::stepAttackRun(std::uint32_t first, std::uint32_t last, std::uint32_t restFrame,
                                   Counter& hold) {
    if (!_img->playAndStopAt(first, last)) return _img->currentFrame();
    if (hold.countToTime()) {
        attacking = false;
        _img->gotoAndStop(restFrame);
    }
    return 0;
}

void Enimy::stepDeathRun(std::uint32_t first, std::uint32_t last) {
    if (!_img->playAndStopAt(first, last) && _img->currentFrame() == first + 1) playManDieSnd();
}

void Enimy::leaveAtLastFrame() {
    if (_img->currentFrame() == _img->totalFrames()) objm->distoryObj(*this);
}

bool Enimy::onScreen() const {
    const rt::Rectangle& screen = objm->screenRect;
    return x + hw > screen.left() && x - hw < screen.right() && y + hh > screen.top() && y - hh < screen.bottom();
}

Enimy::BlowUp Enimy::blowUpStep(Counter& timer, bool shake) {
    if (timer.countToTime()) return BlowUp::kEnded;
    if (timer.ct % kBlastEvery == 0) {
        const int eft = kSmallBlastEft + static_cast<int>(rt::mathRandom() * kSmallBlastKinds);
        const double px = x - hw + rt::mathRandom() * hw * 2;
        const double py = y - hh + rt::mathRandom() * hh * 2;
        objm->createEft(eft, px, py, 0, 1, kSmallBlastScale, kSmallBlastScale);
        if (shake) objm->smaleShakeScreen(kBlastShake);
        return BlowUp::kGoingOn;
    }
    if (timer.ct != 1) return BlowUp::kGoingOn;
    objm->createEft(kLargeBlastEft, x, y, 0, 1, 1, 1);
    return BlowUp::kStarted;
}

double Enimy::aimAtPlayer() const { return std::atan2(p->y - y, p->x - x); }

double Enimy::ahead(double distance) const { return x + distance * skin->scaleX(); }

double Enimy::facingAngle() const { return skin->scaleX() == 1 ? 0 : kLeftAngle; }

bool Enimy::solidAt(double px, double py) const {
    if (!landmng) return false;
    return std::any_of(landmng->land1.begin(), landmng->land1.end(),
                       [&](const Rect& land) { return land.hitTestPoint(px, py); });
}

}  // namespace game

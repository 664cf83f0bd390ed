/*
 * Drives the soldier. readKey turns the held keys into movement, crouching, gun changes, shooting
 * and grenade throws, and sets the aim cell (cax, cay) that aimAngle reads. render then poses the
 * skin clip, turns the arm and head toward the aim, steps a throw, blinks while protected and
 * eases the arm back from recoil. setImg must run before anything that reaches a part, because
 * part throws while _mcImg is null. hurt and getItem change health, and playDieToEnd steps the
 * death clip until its last frame.
 */
#include "game/inGame/inGameObjs/Player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/CastData.h"
#include "game/DataManager.h"
#include "game/geom/AngleFactors.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/guns/BaseGun.h"
#include "game/inGame/inGameObjs/items/GameItem.h"
#include "game/tools/KeyState.h"
#include "game/utils/GetObj.h"
#include "runtime/core/Random.h"

namespace game {

namespace {

// The key table's codes.
constexpr std::uint32_t kKeyLeft = 65;      // A
constexpr std::uint32_t kKeyRight = 68;     // D
constexpr std::uint32_t kKeyUp = 87;        // W
constexpr std::uint32_t kKeyDown = 83;      // S
constexpr std::uint32_t kKeyJump = 75;      // K
constexpr std::uint32_t kKeyFire = 74;      // J
constexpr std::uint32_t kKeyGrenade = 76;   // L
constexpr std::uint32_t kKeyNextGun = 73;   // I
constexpr std::uint32_t kKeyPrevGun = 32;   // Space

constexpr double kStandingHalfHeight = 28;
constexpr double kCrouchingHalfHeight = 19;
// Half the difference, so the feet stay where they are.
constexpr double kCrouchDrop = 9;

// A shot aimed straight ahead goes a hair low; the arm is drawn level.
constexpr double kShotForward = 100;
constexpr double kShotForwardDrop = 1;
constexpr double kArmForward = 10;

constexpr double kRecoilStep = 2;
constexpr double kRecoilLimit = 10;
constexpr double kRecoilEasing = 0.1;
constexpr double kHeadTurnLimit = 45;

// The clip's poses.
constexpr int kStandFrame = 1;
constexpr int kRunFrame = 2;
constexpr int kAirFrame = 3;
constexpr int kCrouchFrame = 4;
constexpr int kCrouchWalkFrame = 5;
constexpr int kDieFrame = 6;
constexpr double kStandingHeadY = -8.6;
constexpr double kCrouchingHeadY = -2.6;

// The throwing arm lets go of the grenade on this frame.
constexpr int kReleaseFrame = 6;
constexpr std::size_t kHandGrenadeRecord = 7;
// Up and to the left when the skin is unmirrored (facing left), else up and to the right.
constexpr double kThrowLeft = -2.094396;
constexpr double kThrowRight = -1.047198;

constexpr double kDamageScaleLow = 0.8;
constexpr double kDamageScaleSpread = 0.4;
constexpr std::int32_t kBleedingType = 0;
constexpr int kBloodEffect = 106;
constexpr double kBloodRotation = 1;

// Looks up a named child clip and throws when the authored art lacks it, so a missing part is
// never dereferenced.
rt::MovieClipPtr partOf(const rt::MovieClip& clip, const std::string& name) {
    auto found = clip.getChildByName<rt::MovieClip>(name);
    if (!found) throw std::runtime_error("Player: the clip PlrImg has no part " + name);
    return found;
}

}  // namespace

// aps[cax][cay] is an aim offset per key combination: cax 0, 1 or 2 for left, none or right, and
// cay 0, 1 or 2 for up, none or down. aps[1][1] and aps[1][2] are never read, because aimAngle
// uses the facing direction there.
Player::Player()
    : aps{{{BPoint(-10, -10), BPoint(-100, 1), BPoint(-10, 10)},
           {BPoint(1, -100), BPoint(0, 0), BPoint(0, 10)},
           {BPoint(10, -10), BPoint(100, 1), BPoint(10, 10)}}} {
    grav = 0.4;
    spd = 0.6;
    jpow = -10;
    tblt = DataManager::bulletNum;
    thp = DataManager::hp;
    hp = DataManager::hp;
    df = DataManager::df;
    // A shorter protection counter than the base's {60, 0}.
    saveCtr = Counter(30);
}

void Player::setImg(TextureArrayPtr, rt::SpritePtr container) {
    auto clip = GetObj::byNameAs<rt::MovieClip>("PlrImg");
    if (!clip) throw std::runtime_error("Player: the content has no clip PlrImg");
    const rt::MovieClipPtr rect = partOf(*clip, "rect");
    const rt::MovieClipPtr arm = partOf(*clip, "arm");
    const rt::MovieClipPtr gun = partOf(*arm, "gun");
    const rt::MovieClipPtr hole = partOf(*gun, "hole");
    const rt::MovieClipPtr arm2 = partOf(*clip, "arm2");

    skin = std::make_shared<rt::Sprite>();
    ctn = std::move(container);
    _mcImg = std::move(clip);
    skin->addChild(_mcImg);
    // The art faces left: mirrored, he faces the way he will shoot.
    skin->setScaleX(-skscal);
    translateSkin();
    rect->setVisible(false);
    // The collision box comes from the hidden rect part, so resizing that part in the art resizes
    // the box.
    hw = rect->width() * 0.5;
    hh = rect->height() * 0.5;
    arm2->setVisible(false);
    arm2->stop();
    gun->stop();
    _mcImg->stop();
    hole->setVisible(false);
    // The arm's rest position, which easeRecoil draws it back to.
    armx = arm->x();
    army = arm->y();
}

void Player::hurt(double damage, std::int32_t type, std::int32_t direction) {
    // Only the first hit in a protection window counts; blink clears saving when saveCtr runs out.
    if (saving) return;
    saving = true;
    // Defence is subtracted first and can never turn a hit into healing. The rest is scaled by a
    // random factor from 0.8 up to just under 1.2: damage 10 against df 2 takes off between 6.4
    // and just under 9.6.
    const double taken = std::max(damage - df, 0.0);
    hp -= taken * (rt::mathRandom() * kDamageScaleSpread + kDamageScaleLow);
    playSnd("PlrHurt", 0.4);
    // Health of exactly 0 does not kill; only going below 0 does.
    if (hp < 0) {
        hp = 0;
        die = true;
    }
    if (type == kBleedingType) objm->createEft(kBloodEffect, x, y, kBloodRotation, 1, direction, 1);
}

void Player::render() {
    translateSkin();
    const double angle = aimAngle(kArmForward, 0) * kDegreesPerRadian;
    // A positive scaleX means the unmirrored art, which faces left, so the arm is turned half a
    // circle. Mirroring flips rotations, so the other side negates the angle: aiming straight
    // right while facing right gives 0.
    const double armRotation = skin->scaleX() > 0 ? angle + 180 : -angle;
    part("arm")->setRotation(armRotation);
    const rt::MovieClipPtr head = part("head");
    // The head follows the arm but is held within ±45 degrees.
    head->setRotation(armRotation);
    if (head->rotation() < -kHeadTurnLimit) {
        head->setRotation(-kHeadTurnLimit);
    } else if (head->rotation() > kHeadTurnLimit) {
        head->setRotation(kHeadTurnLimit);
    }
    showPose();
    if (throwing) stepThrow();
    if (saving) blink();
    easeRecoil();
}

void Player::shootbackpow() {
    const rt::MovieClipPtr arm = part("arm");
    arm->setX(std::min(arm->x() + kRecoilStep, kRecoilLimit));
}

void Player::readKey() {
    // A crouch lasts one frame. He stands at the start of every frame and crouches again only
    // while S is held, so y nets out unchanged.
    if (downing) standUp();
    moving = false;
    // cax and cay start at 1 (no direction), and the keys move them to 0 or 2 to index aps.
    cax = 1;
    cay = 1;
    KeyState& keys = KeyState::ins();
    if (keys.isDown(kKeyJump)) jump();
    if (keys.isDown(kKeyDown)) {
        getDown();
        cay += 1;
    } else if (keys.isDown(kKeyUp)) {
        cay -= 1;
    }
    if (keys.isDown(kKeyLeft)) {
        go(-1);
        cax -= 1;
    } else if (keys.isDown(kKeyRight)) {
        go(1);
        cax += 1;
    }
    // One change a frame: an I pressed with Space keeps its press for the next.
    if (keys.onceDown(kKeyPrevGun)) {
        objm->prevGun();
    } else if (keys.onceDown(kKeyNextGun)) {
        objm->nextGun();
    }
    if (keys.isDown(kKeyFire)) {
        shoot();
    } else {
        // Any frame without J lets the current gun reset its shot through resetShoot.
        const std::shared_ptr<BaseGun> gun = objm->cntGun;
        gun->resetShoot();
    }
    if (keys.onceDown(kKeyGrenade)) throwHandGrenade();
    // The terrain check sets it again for the next frame's run.
    landAng = 0;
}

// The gun clip's frame number is the current gun's id.
void Player::fitGunIcon() { partOf(*part("arm"), "gun")->gotoAndStop(objm->cntGun->id); }

void Player::getItem(GameItem& item) {
    // Healing stops at full health, and any positive addBlt refills the current gun completely.
    hp = std::min(hp + item.addHp, thp);
    if (item.addBlt > 0) objm->cntGun->reloadToFull();
}

bool Player::playDieToEnd() {
    // Unsigned addition: the count wraps instead of overflowing.
    saveCtr.ct = static_cast<std::int32_t>(static_cast<std::uint32_t>(saveCtr.ct) + 1u);
    // Only every second call does anything, so the death animation runs at half the pace of the
    // calls.
    if ((saveCtr.ct & 1) != 0) return false;
    // The first call that acts switches to the death pose and turns its gun to the current gun's
    // frame.
    if (_mcImg->currentFrame() != kDieFrame) {
        _mcImg->gotoAndStop(kDieFrame);
        partOf(*part("die"), "gun")->gotoAndStop(objm->cntGun->id);
        return false;
    }
    const rt::MovieClipPtr dying = part("die");
    // Answers true once the die clip sits on its last frame, and keeps answering true on later
    // calls.
    if (dying->currentFrame() == dying->totalFrames()) return true;
    dying->nextFrame();
    return false;
}

void Player::go(std::int32_t dir) {
    // On flat ground, a crouched walk uses dspd. On a slope the push follows the slope: at landAng
    // 30, vx gains 0.6 × cos 30° × dir ≈ 0.52 × dir and vy gains 0.3 × dir.
    if (landAng == 0) {
        vx += (downing ? dspd : spd) * dir;
    } else {
        // Up or down a slope, along it and at the running pace even crouched.
        const double slope = landAng * kRadiansPerDegree;
        vx += std::cos(slope) * spd * dir;
        vy += std::sin(slope) * spd * dir;
    }
    moving = true;
    skscal = dir;
    skin->setScaleX(-dir);
}

void Player::jump() {
    // Jumps only from the ground; a held K does nothing again until onLand clears jumping.
    if (jumping) return;
    jumping = true;
    vy = jpow;
}

void Player::getDown() {
    // No crouching in the air.
    if (jumping) return;
    downing = true;
    hh = kCrouchingHalfHeight;
    preRect.hh = kCrouchingHalfHeight;
    // Moving y down by 9 keeps the feet in place: a centre at 100 has its bottom at 128 standing
    // (28) and at 109 + 19 = 128 crouched.
    y += kCrouchDrop;
}

void Player::shoot() {
    // The muzzle is the gun's hole part, converted into world-container coordinates.
    const rt::Point muzzle = inWorld(*partOf(*partOf(*part("arm"), "gun"), "hole"));
    const std::shared_ptr<BaseGun> gun = objm->cntGun;
    gun->shootAction({muzzle.x, muzzle.y, aimAngle(kShotForward, kShotForwardDrop)});
}

void Player::throwHandGrenade() {
    // Pressing L again during a throw is ignored.
    if (throwing) return;
    throwing = true;
    const rt::MovieClipPtr arm2 = part("arm2");
    arm2->setVisible(true);
    arm2->gotoAndStop(1);
}

// Measured from his centre, not from the muzzle.
double Player::aimAngle(double forward, double drop) const {
    // No straight-down shot: crouching without a side key aims ahead.
    const BPoint offset = cax == 1 && cay >= 1 ? BPoint(skscal * forward, drop) : aps[cax][cay];
    // target minus centre is just the offset, so the result is atan2(offset.y, offset.x). Facing
    // right with no keys, a shot gets atan2(1, 100) ≈ 0.01 rad, slightly low.
    const BPoint target(x + offset.x, y + offset.y);
    return std::atan2(target.y - y, target.x - x);
}

void Player::standUp() {
    downing = false;
    hh = kStandingHalfHeight;
    preRect.hh = kStandingHalfHeight;
    y -= kCrouchDrop;
}

void Player::showPose() {
    if (jumping) {
        _mcImg->gotoAndStop(kAirFrame);
        return;
    }
    if (moving && downing) {
        _mcImg->gotoAndStop(kCrouchWalkFrame);
        part("head")->setY(kCrouchingHeadY);
        const rt::MovieClipPtr front = part("leg1");
        stepLegs(*front);
        part("leg2")->gotoAndStop(front->currentFrame());
    } else if (moving) {
        _mcImg->gotoAndStop(kRunFrame);
        part("head")->setY(kStandingHeadY);
        stepLegs(*part("leg"));
    } else if (downing) {
        _mcImg->gotoAndStop(kCrouchFrame);
        part("head")->setY(kCrouchingHeadY);
    } else {
        _mcImg->gotoAndStop(kStandFrame);
        part("head")->setY(kStandingHeadY);
    }
}

// Backward while he still slides against the way he faces, just after turning.
void Player::stepLegs(rt::MovieClip& legs) const {
    if (skin->scaleX() * vx > 0) {
        antiLoopPlayMc(legs);
    } else {
        loopPlayMc(legs);
    }
}

void Player::stepThrow() {
    const rt::MovieClipPtr arm2 = part("arm2");
    // At the last frame the throw ends and the arm hides and rewinds; each earlier call moves it
    // one frame on.
    if (arm2->currentFrame() == arm2->totalFrames()) {
        throwing = false;
        arm2->setVisible(false);
        arm2->gotoAndStop(1);
        return;
    }
    arm2->nextFrame();
    // The arm only moves forward from frame 1, so it steps onto frame 6 once and makes at most one
    // grenade per throw.
    if (arm2->currentFrame() == kReleaseFrame) releaseGrenade(*arm2);
}

// Without grenades enough the arm still throws, empty-handed.
void Player::releaseGrenade(const rt::MovieClip& throwingArm) {
    // The cost is the useBlt of record 7 in the bullet table; when giveBullet answers false, no
    // grenade is made.
    const int cost = CastData::ins().blt.data(kHandGrenadeRecord)["useBlt"].toInt();
    if (!objm->giveBullet(cost)) return;
    const rt::Point from = inWorld(throwingArm);
    objm->createHandGrenade(from.x, from.y, skin->scaleX() == 1 ? kThrowLeft : kThrowRight);
}

// Shown on odd counts; left shown when the protection ends.
void Player::blink() {
    // blink runs only from render while saving is set, so the counter advances once per render
    // pass.
    if (saveCtr.countToTime()) {
        saving = false;
        skin->setVisible(true);
        return;
    }
    skin->setVisible((saveCtr.ct & 1) != 0);
}

void Player::easeRecoil() {
    const rt::MovieClipPtr arm = part("arm");
    // Closes a tenth of the remaining gap each pass: an arm pushed 10 px out comes back to 9, then
    // 8.1, then 7.29.
    arm->setX(arm->x() + (armx - arm->x()) * kRecoilEasing);
    arm->setY(arm->y() + (army - arm->y()) * kRecoilEasing);
}

rt::MovieClipPtr Player::part(const char* name) const {
    if (!_mcImg) throw std::logic_error("Player: the skin is not made yet");
    return partOf(*_mcImg, name);
}

rt::Point Player::inWorld(const rt::DisplayObject& partOfSkin) const {
    // Going through global coordinates applies every parent's transform, including the skin's
    // mirroring.
    return ctn->globalToLocal(partOfSkin.localToGlobal(rt::Point(0, 0)));
}

}  // namespace game

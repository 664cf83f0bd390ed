/*
 * Provides the base of the soldier's guns. gunInit reads the record. Each gun's shootAction gates
 * a shot through shotLeaves, which needs the fire counter sctr to come round and useOneBlt to
 * spend a shot. gunAction runs the cool-down counter rctr, which clears reloading.
 */
#include "game/inGame/inGameObjs/guns/BaseGun.h"

#include "game/SndAsset.h"
#include "game/geom/AngleFactors.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/guns/FlameThrower.h"
#include "game/media/SoundEngine.h"
#include "runtime/core/Number.h"
#include "runtime/core/Trace.h"

namespace game {

namespace {

constexpr double kFramesPerSecond = 60;
constexpr int kPistolId = 1;

// Example: 0.26 seconds is 15.6 frames, kept as 15.
std::int32_t framesOf(const rt::XmlNode& seconds) { return rt::toInt(seconds.number() * kFramesPerSecond); }

}  // namespace

void BaseGun::gunInit(ObjManager* manager, const rt::XmlNode& record, bool owned) {
    able = owned;
    objm = manager;
    id = record["id"].toInt();
    name = record["name"].text();
    at = record["at"].toInt();
    tblt = record["blt"].toInt();
    cblt = tblt;
    useBlt = record["useBlt"].toInt();
    const std::int32_t shotFrames = framesOf(record["shoot"]);
    sctr = Counter(shotFrames, shotFrames - 1);
    rctr = Counter(framesOf(record["reload"]), 0);
}

void BaseGun::shootAction(const Shot&) { rt::trace("baseShoot!"); }

bool BaseGun::useOneBlt() {
    if (cblt < 1 || reloading) {
        // The flame thrower runs dry silently.
        if (!dynamic_cast<const FlameThrower*>(this)) playSnd("NoBulletSnd", 1);
        return false;
    }
    cblt -= 1;
    // The switch happens with cblt at 0; this gun still takes the cool-down and the recoil below.
    if (cblt == 0) objm->setGunTo(kPistolId);
    // Every spent shot starts a cool-down; useOneBlt refuses until gunAction clears it.
    reloading = true;
    objm->plrBackPow();
    return true;
}

void BaseGun::reloadToFull() { cblt = tblt; }

// The counter returns to the state gunInit gives it.
void BaseGun::resetShoot() { sctr.ct = sctr.tt - 1; }

void BaseGun::gunAction() {
    if (reloading && rctr.countToTime()) reloading = false;
}

// The && keeps useOneBlt, and its click, off frames where the interval has not come round.
// Example: with s 10 and r 25, it fires at frame 0, clicks at 10 and 20, and fires again at 30.
bool BaseGun::shotLeaves() { return sctr.countToTime() && useOneBlt(); }

void BaseGun::showMuzzleFlash(int effectId, const Shot& shot) const {
    objm->createEft(effectId, shot[0], shot[1], shot[2] * kDegreesPerRadian, 1, 1, 1);
}

void BaseGun::playSnd(std::string_view soundName, double volume) {
    SoundEngine::ins().mp3SinglePlay(SndAsset::ins().snd(soundName), volume);
}

}  // namespace game

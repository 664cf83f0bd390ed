#include "game/inGame/inGameObjs/guns/BaseGun.h"

#include "runtime/core/Number.h"
#include "runtime/core/Trace.h"

namespace game {

namespace {

constexpr double kFramesPerSecond = 60;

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

void BaseGun::shootAction(const std::array<double, 3>&) { rt::trace("baseShoot!"); }

bool BaseGun::useOneBlt() { return false; }

void BaseGun::reloadToFull() { cblt = tblt; }

void BaseGun::resetShoot() {}

void BaseGun::gunAction() {
    if (reloading && rctr.countToTime()) reloading = false;
}

}  // namespace game

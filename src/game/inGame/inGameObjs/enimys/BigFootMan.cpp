/*
 * A walking enemy that, within 300 pixels of the soldier, attacks with a run whose kind is drawn
 * as it starts: three bullets or one rocket, each fired at him from ahead of it. Dead, it blasts
 * at its feet and body, shakes the screen and goes in the same update.
 */
#include "game/inGame/inGameObjs/enimys/BigFootMan.h"

#include <algorithm>
#include <array>

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/SmallBlt.h"
#include "runtime/core/Random.h"

namespace game {

namespace {

constexpr double kAttackRange = 300;
constexpr std::int32_t kHoldPasses = 90;
constexpr std::int32_t kBurst = 1;
constexpr std::int32_t kRocket = 2;
// showWalker answers a frame only on a pass that steps onto it, so each listed frame fires once
// per run.
constexpr std::array<std::uint32_t, 3> kBurstFrames{73, 81, 88};
constexpr std::uint32_t kRocketFrame = 116;
// Where the gun's and the launcher's shots leave, from the centre.
constexpr double kGunAhead = 34;
constexpr double kGunDrop = 9;
constexpr double kLauncherAhead = 58;
constexpr double kLauncherDrop = 12;
// Effect ids of its blast: at its feet, then over its body.
constexpr std::int32_t kGroundBlastEft = 7;
constexpr std::int32_t kBodyBlastEft = 8;
constexpr double kDeathShake = 3;

}  // namespace

void BigFootMan::loopAction() {
    Enimy::loopAction();
    if (!activated) return;
    if (!die) {
        fightOnFoot(kAttackRange);
        return;
    }
    objm->createEft(kGroundBlastEft, x, y + hh, 0, 1, 1, 1);
    objm->createEft(kBodyBlastEft, x, y, 0, 1, 1, 1);
    objm->smaleShakeScreen(kDeathShake);
    objm->distoryObj(*this);
}

void BigFootMan::render() {
    static constexpr WalkerFrames kBurstRun{22, 25, 56, 57, 101, 1, 24};
    // Only the run's end differs.
    static constexpr WalkerFrames kRocketRun{22, 25, 56, 102, 141, 1, 24};
    if (!activated || die) return;
    const std::uint32_t frame = showWalker(atn == kBurst ? kBurstRun : kRocketRun);
    if (atn == kBurst && std::find(kBurstFrames.begin(), kBurstFrames.end(), frame) != kBurstFrames.end()) {
        armShot(objm->createEblt1(ahead(kGunAhead), y + kGunDrop, aimAtPlayer()));
    } else if (atn == kRocket && frame == kRocketFrame) {
        armShot(objm->createEnmRocket(ahead(kLauncherAhead), y + kLauncherDrop, aimAtPlayer()));
    }
}

void BigFootMan::attack() {
    // The kind is drawn only when a run starts, so a running attack keeps its kind.
    if (startAttackRun(kHoldPasses)) atn = rt::mathRandom() > 0.5 ? kBurst : kRocket;
}

}  // namespace game

/*
 * The rifleman shows frame 1 while inactive, its death run when dead, and otherwise its standing
 * run, firing a bullet aimed at the soldier whenever that run shows frame 3, 8 or 12.
 */
#include "game/inGame/inGameObjs/enimys/ShootMan.h"

#include <algorithm>
#include <array>

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/SmallBlt.h"

namespace game {

namespace {

constexpr std::uint32_t kRestFrame = 1;
constexpr std::uint32_t kRunFirst = 2;
constexpr std::uint32_t kRunLast = 14;
constexpr std::array<std::uint32_t, 3> kFiringFrames{3, 8, 12};
constexpr std::uint32_t kDeathFirst = 15;
constexpr std::uint32_t kDeathLast = 41;
// The gun's muzzle, from the centre.
constexpr double kMuzzleAhead = 57;
constexpr double kMuzzleRise = 3;

}  // namespace

void ShootMan::render() {
    // The clip is held at its rest frame until the rifleman is activated, so it shows no run
    // before it wakes.
    if (!activated) {
        _img->gotoAndStop(kRestFrame);
        return;
    }
    if (die) {
        stepDeathRun(kDeathFirst, kDeathLast);
        return;
    }
    const std::uint32_t frame = showStanding(kRunFirst, kRunLast);
    if (std::find(kFiringFrames.begin(), kFiringFrames.end(), frame) != kFiringFrames.end())
        armShot(objm->createEblt1(ahead(kMuzzleAhead), y - kMuzzleRise, aimAtPlayer()));
}

}  // namespace game

/*
 * The foot soldier reuses the shared foot-soldier loop and walker animation, and supplies only its
 * range, its hold time and the frame that fires.
 */
#include "game/inGame/inGameObjs/enimys/Footman.h"

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/SmallBlt.h"

namespace game {

namespace {

constexpr double kAttackRange = 300;
constexpr std::int32_t kHoldPasses = 45;
constexpr std::uint32_t kFiringFrame = 37;
constexpr double kMuzzleAhead = 50;

}  // namespace

void Footman::loopAction() {
    Enimy::loopAction();
    footSoldierStep(kAttackRange);
}

void Footman::render() {
    static constexpr WalkerFrames kFrames{35, 19, 34, 36, 51, 1, 18};
    if (!activated) return;
    // The shot is made in render, when the walker shows frame 37, aimed at the soldier from 50
    // pixels ahead of the centre.
    if (showWalker(kFrames) == kFiringFrame) armShot(objm->createEblt1(ahead(kMuzzleAhead), y, aimAtPlayer()));
}

void Footman::attack() { startAttackRun(kHoldPasses); }

}  // namespace game

#include "game/inGame/inGameObjs/enimys/RocketMan.h"

#include "game/inGame/ObjManager.h"

namespace game {

namespace {

constexpr double kAttackRange = 300;
constexpr std::int32_t kHoldPasses = 45;
constexpr std::uint32_t kFiringFrame = 39;
// The launcher's mouth, from the centre.
constexpr double kMuzzleAhead = 36;
constexpr double kMuzzleRise = 11;

}  // namespace

void RocketMan::loopAction() {
    Enimy::loopAction();
    footSoldierStep(kAttackRange);
}

// The rocket steers itself toward the soldier: it is launched at angle 0.
void RocketMan::render() {
    static constexpr WalkerFrames kFrames{37, 21, 36, 38, 62, 1, 20};
    if (!activated || showWalker(kFrames) != kFiringFrame) return;
    armShot(objm->createEnmRocket(ahead(kMuzzleAhead), y - kMuzzleRise, 0));
    playSnd("FireShellSnd", 0.3);
}

void RocketMan::attack() { startAttackRun(kHoldPasses); }

}  // namespace game

#include "game/inGame/inGameObjs/enimys/FireMan.h"

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/FireBlt.h"

namespace game {

namespace {

constexpr double kAttackRange = 200;
constexpr std::int32_t kHoldPasses = 45;
constexpr std::uint32_t kFiringFrame = 38;
constexpr std::uint32_t kDeathFirst = 55;
constexpr std::uint32_t kDeathLast = 78;
constexpr std::int32_t kFlameType = 3;
constexpr std::int32_t kBlownEft = 107;
// The nozzle, from the centre.
constexpr double kNozzleAhead = 34;
// Radians of a flame thrown to the left.
constexpr double kLeftward = 3.141594;

}  // namespace

void FireMan::loopAction() {
    Enimy::loopAction();
    if (!activated) return;
    if (!die) {
        fightOnFoot(kAttackRange);
    } else if (exploded) {
        objm->createEft(kBlownEft, x, y, 0, 1, dmgDire, 1);
        objm->distoryObj(*this);
    } else {
        leaveAtLastFrame();
    }
}

void FireMan::hurt(double damage, std::int32_t type, std::int32_t direction) {
    if (type != kFlameType) Enimy::hurt(damage, type, direction);
}

// Dying, it is neither moved nor flickered.
void FireMan::render() {
    static constexpr WalkerFrames kFrames{22, 21, 36, 37, 54, 1, 20};
    if (!activated) return;
    if (die) {
        stepDeathRun(kDeathFirst, kDeathLast);
        return;
    }
    if (showWalker(kFrames) != kFiringFrame) return;
    // Only a skin facing exactly right throws rightward.
    const double angle = skin->scaleX() == 1 ? 0 : kLeftward;
    armShot(objm->createEnmFire(ahead(kNozzleAhead), y, angle));
}

void FireMan::attack() { startAttackRun(kHoldPasses); }

}  // namespace game

#include "game/inGame/inGameObjs/enimys/ShieldMan.h"

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/enimys/EnmShield.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/SmallBlt.h"

namespace game {

namespace {

constexpr double kAttackRange = 300;
constexpr std::int32_t kHoldPasses = 45;
constexpr std::uint32_t kFiringFrame = 24;
// Where the shield is held, from the bearer's centre, facing right.
constexpr double kShieldAhead = 19;
constexpr double kShieldBelow = 2;
constexpr double kMuzzleAhead = 36;
constexpr double kMuzzleBelow = 2;
// Enough to break any shield, and of no damage type.
constexpr double kShieldBreak = 999999;
constexpr std::int32_t kNoType = 0;

}  // namespace

void ShieldMan::enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    Enimy::enimyInit(players, record);
    shield = objm->createEnmShield();
    holdShield();
}

// The shield is placed after the bearer was blocked and before it turns, so
// it stays where the bearer stood this frame.
void ShieldMan::loopAction() {
    Enimy::loopAction();
    if (!activated) return;
    if (die) {
        shield->hurt(kShieldBreak, kNoType, 1);
        standardDeath();
        return;
    }
    if (!p) return;
    blockEnimy();
    if (!shield->die) holdShield();
    pursue(kAttackRange);
}

// Its bullet keeps its own attack.
void ShieldMan::render() {
    static constexpr WalkerFrames kFrames{18, 2, 17, 19, 33, 1, 1};
    if (!activated) return;
    if (showWalker(kFrames) == kFiringFrame) objm->createEblt1(ahead(kMuzzleAhead), y + kMuzzleBelow, aimAtPlayer());
    shield->skin->setScaleX(skin->scaleX());
}

void ShieldMan::attack() { startAttackRun(kHoldPasses); }

// Skin and all: a shield not yet on screen does not draw itself, and its
// skin would wait where the shield was made, at the world's origin.
void ShieldMan::holdShield() { shield->placeAt(ahead(kShieldAhead), y + kShieldBelow); }

}  // namespace game

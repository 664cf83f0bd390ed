/*
 * Only its frames and its shot are its own: render shows the death run when dead, and otherwise
 * the standing run, lobbing a shell at lobAngle from the mortar's mouth when that run reaches its
 * firing frame.
 */
#include "game/inGame/inGameObjs/enimys/MortarMan.h"

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/MortarBlt.h"

namespace game {

namespace {

constexpr std::uint32_t kRunFirst = 1;
constexpr std::uint32_t kRunLast = 28;
constexpr std::uint32_t kFiringFrame = 18;
constexpr std::uint32_t kDeathFirst = 29;
constexpr std::uint32_t kDeathLast = 48;
// The mortar's mouth, from the centre.
constexpr double kMouthAhead = 36;
constexpr double kMouthRise = 7;

}  // namespace

void MortarMan::render() {
    if (!activated) return;
    if (die) {
        stepDeathRun(kDeathFirst, kDeathLast);
        return;
    }
    if (showStanding(kRunFirst, kRunLast) != kFiringFrame) return;
    armShot(objm->createMortarBlt(ahead(kMouthAhead), y - kMouthRise, lobAngle()));
    playSnd("ShootSnd1", 1);
}

}  // namespace game

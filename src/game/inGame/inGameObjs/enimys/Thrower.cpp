/*
 * The grenade thrower's render steps the shared attack run over frames 1 to 45. On the pass the
 * run steps onto frame 21, it throws one grenade from its hand at the lob angle.
 */
#include "game/inGame/inGameObjs/enimys/Thrower.h"

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmGrenade.h"

namespace game {

namespace {

constexpr std::uint32_t kRunFirst = 1;
constexpr std::uint32_t kRunLast = 45;
constexpr std::uint32_t kThrowFrame = 21;
// Where the grenade leaves its hand, from the centre.
constexpr double kHandAhead = 17;
constexpr double kHandRise = 28;

}  // namespace

void Thrower::render() {
    // Dead, it draws nothing, and deadStep removes it through standardDeath.
    if (!activated || die) return;
    if (showStanding(kRunFirst, kRunLast) == kThrowFrame)
        armShot(objm->createEnmGre(ahead(kHandAhead), y - kHandRise, lobAngle()));
}

void Thrower::deadStep() { standardDeath(); }

}  // namespace game

/*
 * Shared update and render steps of the standing enemies. checkActivate ties activity to the
 * screen on every frame. loopAction, while alive and with a target, blocks the soldier, turns to
 * him and sets attacking. showStanding, called from a kind's render, then steps the attack run, so
 * attacking links the update to the render pass.
 */
#include "game/inGame/inGameObjs/enimys/StandingEnimy.h"

#include "game/inGame/inGameObjs/Player.h"

namespace game {

namespace {

// Render passes an attack run holds its last frame.
constexpr std::int32_t kHoldPasses = 30;
constexpr double kLobRight = -0.7853985;
constexpr double kLobLeft = -2.3561955;
constexpr std::uint32_t kRestFrame = 1;

}  // namespace

void StandingEnimy::enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    Enimy::enimyInit(players, record);
    behavCtr.tt = kHoldPasses;
}

void StandingEnimy::attack() { attacking = true; }

void StandingEnimy::checkActivate() { activated = onScreen(); }

void StandingEnimy::blockEnimy() {
    if (!p) return;
    p->hitAnother(*this, hf);
    if (!hf.hit) return;
    if (hf.sideHit()) {
        p->vx = 0;
        // He stays on the side he was on; when his x equals the enemy's, he is put on the right.
        p->x = p->x < x ? x - hf.aw : x + hf.aw;
    } else if (p->y < y) {
        p->vy = -kBounceSpeed;
        p->y = y - hf.ah;
    } else {
        p->vy = 0;
        p->y = y + hf.ah;
    }
}

void StandingEnimy::loopAction() {
    Enimy::loopAction();
    if (!activated) return;
    // Death goes on without a target, since the check on p comes after it.
    if (die) {
        deadStep();
        return;
    }
    if (!p) return;
    blockEnimy();
    turnToPlayer();
    attack();
}

void StandingEnimy::deadStep() { leaveAtLastFrame(); }

std::uint32_t StandingEnimy::showStanding(std::uint32_t first, std::uint32_t last) {
    translateSkin();
    saveEftShow();
    // A pass with no run answers 0, which no kind's firing frame test matches.
    return attacking ? stepAttackRun(first, last, kRestFrame) : 0;
}

// The sign of the skin's x scale gives the facing: positive picks the rightward lob.
double StandingEnimy::lobAngle() const { return skin->scaleX() > 0 ? kLobRight : kLobLeft; }

}  // namespace game

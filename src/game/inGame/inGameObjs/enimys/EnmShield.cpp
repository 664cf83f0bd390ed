/*
 * Once dead, the shield is carried each frame by its own speed and gravity and spun on each render
 * pass, until its flight counter ends.
 */
#include "game/inGame/inGameObjs/enimys/EnmShield.h"

#include "game/inGame/ObjManager.h"

namespace game {

namespace {

constexpr double kThrowSpeed = 5;
// Degrees it turns each render pass in flight.
constexpr double kSpin = 30;

}  // namespace

void EnmShield::loopAction() {
    Enimy::loopAction();
    if (!activated || !die) return;
    vx = spd * skin->scaleX();
    vy += grav;
    if (dctr.countToTime()) objm->distoryObj(*this);
}

void EnmShield::hurt(double damage, std::int32_t type, std::int32_t direction) {
    // Only the change from alive to dead throws it upward, so hits that land after death leave its
    // fall alone.
    const bool wasAlive = !die;
    Enimy::hurt(damage, type, direction);
    if (wasAlive && die) vy = -kThrowSpeed;
}

void EnmShield::render() {
    if (!activated) return;
    translateSkin();
    saveEftShow();
    if (die) skin->setRotation(skin->rotation() - kSpin);
}

}  // namespace game

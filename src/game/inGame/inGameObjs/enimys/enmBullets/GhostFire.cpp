/*
 * Runs the wandering fire's frame: loopAction ends it when its life counter runs out. Otherwise it
 * tests the soldier through the base checkPlayer, which ends it with an impact flag, and then
 * steers through aiAction. aiAction redraws the control point on its own counter and pulls the
 * velocity toward it.
 */
#include "game/inGame/inGameObjs/enimys/enmBullets/GhostFire.h"

#include <cmath>

#include "game/inGame/ObjManager.h"
#include "runtime/core/Random.h"

namespace game {

GhostFire::GhostFire() {
    // fric damps both velocity axes in aiAction after each pull.
    fric = 0.95;
    vx = 0.8;
    vy = 0;
}

// The frame its life ends it neither tests the soldier nor steers.
void GhostFire::loopAction() {
    if (die) {
        objm->distoryObj(*this);
        return;
    }
    if (lc.countToTime()) {
        die = true;
        return;
    }
    checkPlayer();
    aiAction();
}

void GhostFire::aiAction() {
    if (cpctr.countToTime()) {
        const rt::Rectangle& level = objm->lvRect;
        // Each coordinate is drawn uniformly across the level rectangle, so the point always lies
        // inside the level.
        const double cpx = rt::mathRandom() * level.width + level.x;
        const double cpy = rt::mathRandom() * level.height + level.y;
        cp = BPoint(cpx, cpy);
    }
    // The angle is recomputed from the current position every frame, so the pull always aims at
    // the point.
    const double angle = std::atan2(cp.y - y, cp.x - x);
    vx += std::cos(angle) * spd;
    vy += std::sin(angle) * spd;
    vx *= fric;
    vy *= fric;
}

void GhostFire::render() {
    translateSkin();
    _img->loopPlay(1, _img->totalFrames());
}

}  // namespace game

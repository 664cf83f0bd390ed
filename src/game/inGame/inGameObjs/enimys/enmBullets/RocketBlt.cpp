/*
 * Runs a rocket that is itself an enemy. loopAction first runs the Enimy step, then does nothing
 * until activated. Once die is set it is removed. Otherwise it tests terrain and screen, steers at
 * element 0 of the players, and tests the hit with the new velocity. hurt adds an immediate blast
 * on the lethal shot.
 */
#include "game/inGame/inGameObjs/enimys/enmBullets/RocketBlt.h"

#include <cmath>
#include <cstddef>
#include <memory>

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/LandMng.h"
#include "game/inGame/inGameObjs/Player.h"

namespace game {

void RocketBlt::loopAction() {
    Enimy::loopAction();
    if (!activated) return;
    if (die) {
        if (explode) showShellBlast();
        // The sound plays on every removal, off-screen ones included, while the blast needs an
        // impact.
        playSnd("BoomSnd3", 0.8);
        objm->distoryObj(*this);
        return;
    }
    checkLand();
    checkOutScreen();
    // With no target it still tests terrain and the screen but keeps flying on its old velocity.
    if (!ps || ps->empty()) return;
    const std::shared_ptr<Player> target = ps->front();
    steer(*target);
    // preUpdate runs again after steer, so the hit test uses the velocity just set.
    if (!preUpdate().justHitAhother(*target)) return;
    die = explode = true;
    target->hurt(at, id, target->x < x ? 1 : -1);
}

void RocketBlt::checkLand() {
    preUpdate();
    if (!landmng) return;
    for (std::size_t i = landmng->land1.size(); i-- > 0;) {
        if (landmng->land1[i].hitTestPoint(preRect.x, preRect.y)) die = explode = true;
    }
}

// A hurt on a rocket already down changes nothing, so it shows no second blast.
void RocketBlt::hurt(double damage, std::int32_t type, std::int32_t direction) {
    const bool wasDown = die;
    Enimy::hurt(damage, type, direction);
    // Only the first hurt that takes hp to 0 or below shows the blast.
    if (!wasDown && hp <= 0) showShellBlast();
}

void RocketBlt::render() {
    if (!activated) return;
    translateAngular();
    translateSkin();
}

void RocketBlt::checkOutScreen() {
    const rt::Rectangle& screen = objm->screenRect;
    if (x < screen.left() || x > screen.right() || y < screen.top() || y > screen.bottom()) die = true;
}

// Full speed at the soldier's centre, or still within one step of it.
void RocketBlt::steer(const BaseRect& target) {
    const double dx = target.x - x;
    const double dy = target.y - y;
    // Example: with spd 4 and the soldier 3 pixels off on both axes it stops, rather than jumping
    // past him by up to a full step.
    if (getAbs(dx) < spd && getAbs(dy) < spd) {
        vx = 0;
        vy = 0;
        return;
    }
    const double angle = std::atan2(dy, dx);
    vx = std::cos(angle) * spd;
    vy = std::sin(angle) * spd;
}

}  // namespace game

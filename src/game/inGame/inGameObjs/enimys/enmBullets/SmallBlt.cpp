/*
 * Handles the small bullet's frame: it tests the terrain, the screen and the soldier until die is
 * set. Then it shows an impact effect turned along its flight, only when explode is set, and
 * removes itself.
 */
#include "game/inGame/inGameObjs/enimys/enmBullets/SmallBlt.h"

#include <cmath>

#include "game/geom/AngleFactors.h"
#include "game/inGame/ObjManager.h"

namespace game {

namespace {

constexpr int kImpactEffect = 4;

}  // namespace

void SmallBlt::loopAction() {
    if (die) {
        // atan2 of the velocity gives the flight angle, converted to degrees for the effect.
        if (explode) objm->createEft(kImpactEffect, x, y, std::atan2(vy, vx) * kDegreesPerRadian, 1, 1, 1);
        objm->distoryObj(*this);
        return;
    }
    checkLand();
    checkOutScreen();
    checkPlayer();
}

void SmallBlt::render() { translateSkin(); }

}  // namespace game

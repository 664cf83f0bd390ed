/*
 * A bullet whose skin is turned to its flight once, on reset; each render only moves it.
 */
#include "game/inGame/inGameObjs/bullets/RocketBullet.h"

namespace game {

RocketBullet::RocketBullet() { takeRecord(3); }

void RocketBullet::loopAction() { flyEnemiesFirst(); }

void RocketBullet::render() { translateSkin(); }

void RocketBullet::resetBullet(double px, double py, double angle) {
    BaseBullet::resetBullet(px, py, angle);
    translateAngular();
}

}  // namespace game

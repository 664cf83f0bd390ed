/*
 * Sub-machine gun bullet from record 1, drawn turned to its flight.
 */
#include "game/inGame/inGameObjs/bullets/Bullet2.h"

#include "game/geom/AngleFactors.h"

namespace game {

Bullet2::Bullet2() {
    takeRecord(1);
    name = "blt2";
}

void Bullet2::loopAction() { flyEnemiesFirst(); }

void Bullet2::render() {
    translateSkin();
    // rad is in radians, and setRotation takes degrees.
    skin->setRotation(rad * kDegreesPerRadian);
}

void Bullet2::resetBullet(double px, double py, double angle) {
    BaseBullet::resetBullet(px, py, angle);
    // Kept so that render can turn the skin every frame.
    rad = angle;
    translateAngular();
}

}  // namespace game

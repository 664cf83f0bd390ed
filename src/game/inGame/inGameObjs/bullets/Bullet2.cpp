#include "game/inGame/inGameObjs/bullets/Bullet2.h"

namespace game {

namespace {

// The factor the skins have always been turned with: a little above 180 / pi.
constexpr double kDegreesPerRadian = 57.29578;

}  // namespace

Bullet2::Bullet2() {
    takeRecord(1);
    name = "blt2";
}

void Bullet2::loopAction() { flyEnemiesFirst(); }

void Bullet2::render() {
    translateSkin();
    skin->setRotation(rad * kDegreesPerRadian);
}

void Bullet2::resetBullet(double px, double py, double angle) {
    BaseBullet::resetBullet(px, py, angle);
    rad = angle;
    translateAngular();
}

}  // namespace game

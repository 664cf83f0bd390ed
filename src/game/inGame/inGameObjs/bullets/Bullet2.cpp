#include "game/inGame/inGameObjs/bullets/Bullet2.h"

namespace game {

Bullet2::Bullet2() {
    takeRecord(1);
    name = "blt2";
}

void Bullet2::resetBullet(double px, double py, double angle) {
    BaseBullet::resetBullet(px, py, angle);
    rad = angle;
    translateAngular();
}

}  // namespace game

#include "game/inGame/inGameObjs/bullets/LazerBullet.h"

namespace game {

LazerBullet::LazerBullet() { takeRecord(4); }

void LazerBullet::resetBullet(double px, double py, double angle) {
    BaseBullet::resetBullet(px, py, angle);
    rad = angle;
    translateAngular();
}

}  // namespace game

#include "game/inGame/inGameObjs/guns/ShotGun.h"

namespace game {

ShotGun::ShotGun() { id = 4; }

void ShotGun::shoot(double, double, double) {}

}  // namespace game

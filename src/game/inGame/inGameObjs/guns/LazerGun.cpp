#include "game/inGame/inGameObjs/guns/LazerGun.h"

namespace game {

LazerGun::LazerGun() { id = 6; }

}  // namespace game

#include "game/inGame/inGameObjs/guns/FlameThrower.h"

namespace game {

FlameThrower::FlameThrower() { id = 3; }

}  // namespace game

#include "game/inGame/inGameObjs/guns/SubMachineGun.h"

namespace game {

SubMachineGun::SubMachineGun() { id = 2; }

}  // namespace game

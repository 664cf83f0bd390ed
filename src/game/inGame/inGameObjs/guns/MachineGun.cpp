#include "game/inGame/inGameObjs/guns/MachineGun.h"

namespace game {

MachineGun::MachineGun() { id = 5; }

}  // namespace game

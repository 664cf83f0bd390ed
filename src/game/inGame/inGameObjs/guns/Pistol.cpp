#include "game/inGame/inGameObjs/guns/Pistol.h"

namespace game {

bool Pistol::useOneBlt() { return true; }

}  // namespace game

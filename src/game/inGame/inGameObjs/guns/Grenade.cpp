#include "game/inGame/inGameObjs/guns/Grenade.h"

namespace game {

Grenade::Grenade() { id = 7; }

}  // namespace game

#pragma once

#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"

namespace game {

// The boss projectile: flies straight through terrain and the soldier until it leaves the screen.
class Boss1Blt : public EnmBlt {};

}  // namespace game

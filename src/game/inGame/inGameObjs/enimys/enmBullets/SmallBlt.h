#pragma once

#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"

namespace game {

// The small straight bullet of foot soldiers, gunners, turrets, bunkers and bosses.
class SmallBlt : public EnmBlt {};

}  // namespace game

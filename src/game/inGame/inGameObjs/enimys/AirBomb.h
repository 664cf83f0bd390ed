#pragma once

#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

// The aircraft's bomb: a body that falls, explodes on landing or on the soldier, and can be shot down.
class AirBomb : public Enimy {};

}  // namespace game

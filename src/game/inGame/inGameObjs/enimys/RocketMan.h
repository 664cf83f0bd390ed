#pragma once

#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

// The rocket trooper: walks toward the soldier and fires one steering rocket per attack within 300 pixels.
class RocketMan : public Enimy {};

}  // namespace game

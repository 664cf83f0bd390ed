#pragma once

#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

// The foot soldier: walks toward the soldier and fires one small bullet per attack within 300 pixels.
class Footman : public Enimy {};

}  // namespace game

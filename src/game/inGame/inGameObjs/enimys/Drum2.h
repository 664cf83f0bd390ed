#pragma once

#include "game/inGame/inGameObjs/enimys/Drum.h"

namespace game {

// The other barrel: a Drum with its own art, size and a shorter break clip.
class Drum2 : public Drum {};

}  // namespace game

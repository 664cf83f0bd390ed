#pragma once

#include "game/inGame/BossLevel.h"

namespace game {

// Level 2: Boss2 appears at (8295, 163) once the soldier passes x 7964.
class Level2 : public BossLevel {
public:
    Level2();
};

}  // namespace game

#pragma once

#include "game/inGame/BossLevel.h"

namespace game {

// Level 1: Boss1 appears at (4636, 180) once the soldier passes x 4400.
class Level1 : public BossLevel {
public:
    Level1();
};

}  // namespace game

#pragma once

#include "game/inGame/BossLevel.h"

namespace game {

// Level 5: Boss4 appears at (5257, 181) once the soldier passes x 4910.
class Level5 : public BossLevel {
public:
    Level5();
};

}  // namespace game

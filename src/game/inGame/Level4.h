#pragma once

#include "game/inGame/BossLevel.h"

namespace game {

// Level 4: Boss3 appears at (3779, 939) once the soldier passes x 3513.
class Level4 : public BossLevel {
public:
    Level4();
};

}  // namespace game

#pragma once

#include "game/inGame/GoalLevel.h"

namespace game {

// Level 6: won past x 3391.
class Level6 : public GoalLevel {
public:
    Level6();
};

}  // namespace game

#pragma once

#include "game/inGame/GoalLevel.h"

namespace game {

// Level 8: won past x 2840.
class Level8 : public GoalLevel {
public:
    Level8();
};

}  // namespace game

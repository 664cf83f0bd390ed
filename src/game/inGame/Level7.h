#pragma once

#include "game/inGame/GoalLevel.h"

namespace game {

// Level 7: won past x 1702.
class Level7 : public GoalLevel {
public:
    Level7();
};

}  // namespace game

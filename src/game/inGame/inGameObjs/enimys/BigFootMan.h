#pragma once

#include <cstdint>

#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

// The heavy soldier: for each attack a burst of three bullets or one rocket;
// it never jumps, and blows up when it dies.
class BigFootMan : public Enimy {
public:
    // The attack of the current run: 1 the burst, 2 the rocket.
    std::int32_t atn = 1;
};

}  // namespace game

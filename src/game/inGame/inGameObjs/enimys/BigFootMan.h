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

    void loopAction() override;
    void render() override;
    // Never leaves the ground: walls and gaps do not lift it.
    void jump() override {}
    // A run that holds its last frame for 90 render passes, its attack drawn
    // at random when it starts.
    void attack() override;
};

}  // namespace game

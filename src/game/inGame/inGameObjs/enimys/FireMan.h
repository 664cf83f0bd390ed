#pragma once

#include <cstdint>

#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

// The flame trooper: walks toward the soldier and throws one flame per attack
// within 200 pixels; flames do not hurt it and it never jumps. Blown up it
// goes at once; any other death plays its death animation first.
class FireMan : public Enimy {
public:
    void loopAction() override;
    // Flame (damage type 3) leaves it untouched: no loss, no flicker.
    void hurt(double damage, std::int32_t type, std::int32_t direction) override;
    void render() override;
    // Never leaves the ground: walls and gaps do not lift it.
    void jump() override {}
    // A run that holds its last frame for 45 render passes.
    void attack() override;
};

}  // namespace game

#pragma once

#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

// The rocket trooper: walks toward the soldier and fires one steering rocket per attack within 300 pixels.
class RocketMan : public Enimy {
public:
    void loopAction() override;
    void render() override;
    // A run that holds its last frame for 45 render passes.
    void attack() override;
};

}  // namespace game

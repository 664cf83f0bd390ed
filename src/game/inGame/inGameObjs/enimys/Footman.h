#pragma once

#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

// The foot soldier: walks toward the soldier and fires one small bullet per attack within 300 pixels.
class Footman : public Enimy {
public:
    void loopAction() override;
    void render() override;
    // A run that holds its last frame for 45 render passes.
    void attack() override;
};

}  // namespace game

#pragma once

#include "game/GameScene.h"

namespace game {

// Stand-in for the title screen until the screen itself is built: it shows
// its skin and does nothing else.
class GameTitle : public GameScene {
public:
    GameTitle();
};

}  // namespace game

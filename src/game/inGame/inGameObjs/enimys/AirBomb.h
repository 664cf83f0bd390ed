#pragma once

#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

// The aircraft's bomb: a body that falls, dies on the update after it lands
// (on solid ground or a platform) or when it touches the soldier, hurting
// him, and blows up on the update after that. Shot down, it blows up only
// when blast damage killed it; otherwise it just goes.
class AirBomb : public Enimy {
public:
    void loopAction() override;
    // Turned along its fall.
    void render() override;
};

}  // namespace game

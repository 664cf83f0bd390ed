#pragma once

#include "game/inGame/inGameObjs/BaseObject.h"

namespace game {

// An animation that loops over all its frames for as long as it lives. Its
// frame set is its own, so removal releases the frames' pixels.
class LoopMovie : public BaseObject {
public:
    void render() override;
    void distory() override;
};

}  // namespace game

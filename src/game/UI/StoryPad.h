#pragma once

#include "game/GameScene.h"
#include "runtime/events/MouseEvent.h"

namespace game {

// A story screen that leads to level select through the transition. Nothing
// in the game opens it.
//
// StorySkin: snextBtn.
class StoryPad : public GameScene {
public:
    StoryPad();

    void init(const rt::Any& data = {}) override;
    void distory() override;
    void useStory(rt::MouseEvent& e);
};

}  // namespace game

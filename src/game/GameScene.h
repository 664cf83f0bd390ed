#pragma once

#include <memory>
#include <string>

#include "runtime/core/Object.h"
#include "runtime/display/MovieClip.h"

namespace game {

// The base of every screen: its constructor makes the skin `body`; init adds
// the screen's listeners once the body is in the game container, distory
// removes them. Overrides call the base version.
class GameScene : public rt::Object {
public:
    rt::MovieClipPtr body;

    // `data` is what the creator passed: a scene name, or empty for nothing.
    virtual void init(const std::string& data = {});
    virtual void distory();
};

using GameScenePtr = std::shared_ptr<GameScene>;

}  // namespace game

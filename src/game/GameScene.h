#pragma once

#include <memory>
#include <string>

#include "runtime/core/Any.h"
#include "runtime/core/Object.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/Event.h"

namespace game {

// The base of every screen: its constructor makes the skin `body`; init adds
// the screen's listeners once the body is in the game container, distory
// removes them. Overrides call the base version.
class GameScene : public rt::Object {
public:
    rt::MovieClipPtr body;

    // `data` is what the creator passed, of any type; null for nothing (the
    // transition screen gets its target's scene name as a std::string).
    virtual void init(const rt::Any& data = {});
    virtual void distory();

protected:
    // Screens tell their buttons apart by the instance name of the click's
    // target; empty when the target is no display object.
    static std::string targetName(const rt::Event& e);
};

using GameScenePtr = std::shared_ptr<GameScene>;

}  // namespace game

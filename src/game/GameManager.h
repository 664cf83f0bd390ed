#pragma once

#include <map>
#include <string>

#include "game/GameScene.h"
#include "runtime/display/MovieClip.h"

namespace game {

// The scene manager: the game container, the open screens by scene name.
// Static only.
class GameManager {
public:
    GameManager() = delete;

    // The game container on the stage: the parent of every screen and of the
    // level. Set by the start-up before anything is shown.
    static inline rt::MovieClipPtr ctn;
    // The open screens; a destroyed screen leaves its name with no screen.
    static inline std::map<std::string, GameScenePtr, std::less<>> scenes;

    // Makes the screen class "UI." + name, puts its body on top of the
    // container, initialises it and registers it; a transition screen that is
    // open stays on top. An unknown class is reported to the trace log and
    // answers null.
    static GameScenePtr createScene(const std::string& name, const std::string& data = {});
    // Destroys the registered screen; an unregistered name is reported and ignored.
    static void distoryScene(const std::string& name);
};

}  // namespace game

#pragma once

#include "runtime/display/MovieClip.h"

namespace game {

// The scene manager. Static only.
class GameManager {
public:
    GameManager() = delete;

    // The game container on the stage: the parent of every screen and of the
    // level. Set by the start-up before anything is shown.
    static inline rt::MovieClipPtr ctn;
};

}  // namespace game

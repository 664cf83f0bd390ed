#pragma once

#include "runtime/display/MovieClip.h"

namespace game {

// The scene manager. Static only.
class GameManager {
public:
    GameManager() = delete;

    // The game container on the stage: the parent of every screen and of the
    // level. Set by the start-up before anything is shown. Never destroyed, so
    // that at exit no display object outlives the runtime's own tables.
    static inline rt::MovieClipPtr& ctn = *new rt::MovieClipPtr;
};

}  // namespace game

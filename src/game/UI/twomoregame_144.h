#pragma once

#include "runtime/display/MovieClip.h"
#include "runtime/events/MouseEvent.h"

namespace game {

// The more-games clip that skins place (Tolvadine_fla.twomoregame_144): it
// shows the frame of the edition and, clicked, opens the edition's
// more-games page in the system's browser. The library makes the clip; the
// game gives it its first frame's script.
class twomoregame_144 {
public:
    static constexpr const char* kClassName = "Tolvadine_fla.twomoregame_144";

    twomoregame_144() = delete;

    // The clip's frame-1 script: to the edition's frame, then listen to clicks.
    static void frame1(rt::MovieClip& clip);
    static void handler(rt::MouseEvent& e);
};

}  // namespace game

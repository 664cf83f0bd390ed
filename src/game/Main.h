#pragma once

#include "runtime/display/MovieClip.h"
#include "runtime/events/Event.h"

namespace game {

// The document class: the game container itself. Once on the stage it runs
// the start-up chain: the edition flag, the game container, the image
// preloader (which opens the title screen when every image is ready) and the
// overlay on top of the stage.
class Main : public rt::MovieClip {
public:
    Main();

    void init(rt::Event& e);
    void assetLoaded();
    void imgLoaded();
};

}  // namespace game

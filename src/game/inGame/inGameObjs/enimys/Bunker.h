#pragma once

#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/utils/Counter.h"
#include "runtime/display/MovieClip.h"

namespace game {

// A fixed emplacement: it fires a small bullet every 90 frames the way its
// skin faces (the skin takes its marker's whole transform); destroyed, it
// blows up over 60 frames and a foot soldier comes out of the ruin.
class Bunker : public Enimy {
public:
    // The destruction sequence has ended.
    bool boomed = false;
    // Destruction sequence timer.
    Counter bctr{60, 0};
    // Fire interval.
    Counter sctr{90, 0};
    // The marker handed to createFootman; dropped after use.
    rt::MovieClipPtr changer = std::make_shared<rt::MovieClip>();

    virtual void aiAction();
};

}  // namespace game

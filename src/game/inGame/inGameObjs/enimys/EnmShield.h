#pragma once

#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/utils/Counter.h"

namespace game {

// The shield of a shield bearer: a target of its own that the bearer places
// every frame. Dead, it flies off spinning and goes after 60 frames.
class EnmShield : public Enimy {
public:
    // Frames of flight after death.
    Counter dctr{60, 0};
};

}  // namespace game

#pragma once

#include <cstdint>

#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/utils/Counter.h"

namespace game {

// The shield of a shield bearer: a target of its own, made before its
// bearer so that it comes first in the lists and the soldier's shots from
// the front meet it first. Alive it does nothing: the bearer places it every
// frame and turns it every render pass. Dead, it flies off spinning, its
// speed following its facing, and goes after 60 frames; no terrain stops it.
class EnmShield : public Enimy {
public:
    // Frames of flight after death.
    Counter dctr{60, 0};

    void loopAction() override;
    // The hit that kills it throws it up.
    void hurt(double damage, std::int32_t type, std::int32_t direction) override;
    void render() override;
};

}  // namespace game

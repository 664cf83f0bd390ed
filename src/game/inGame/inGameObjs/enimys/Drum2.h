#pragma once

#include <cstdint>

#include "game/inGame/inGameObjs/enimys/Drum.h"

namespace game {

// The other barrel: a Drum with its own art, size and a shorter break clip.
class Drum2 : public Drum {
protected:
    std::uint32_t lastBreakFrame() const override;
};

}  // namespace game

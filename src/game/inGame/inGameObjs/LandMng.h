#pragma once

#include <vector>

#include "game/geom/Rect.h"

namespace game {

// The terrain of a level run, filled while the level is built and read-only
// during play.
class LandMng {
public:
    // Solid rectangles: they push bodies out at the feet, the head and the sides.
    std::vector<Rect> land1;
    // One-way platforms: they hold only bodies that come down onto them.
    std::vector<Rect> land2;
};

}  // namespace game

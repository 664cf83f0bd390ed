#pragma once

#include "image/Colour.h"

namespace contentgen {

// The colours of one level's background: a sky fading downward, two ranges
// of hills, and the ground and planks the soldier walks on.
struct TileTheme {
    Colour skyTop;
    Colour skyBottom;
    Colour farHills;
    Colour nearHills;
    Colour ground;
    Colour groundEdge;
    Colour plank;

    // Levels 1 to 9; throws std::out_of_range for any other.
    static const TileTheme& of(int level);
};

}  // namespace contentgen

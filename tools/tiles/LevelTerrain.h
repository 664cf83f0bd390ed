#pragma once

#include <array>
#include <vector>

#include "runtime/content/Library.h"
#include "runtime/geom/Point.h"

namespace contentgen {

// One terrain rectangle of a layout, as the game makes it from its marker:
// the marker's unturned size about its registration point, then its rotation.
struct TerrainPiece {
    // Top-left, top-right, bottom-right, bottom-left before the turn.
    std::array<rt::Point, 4> corners;
    bool oneWay = false;
    bool turned = false;
};

// What the background shows of a level: its size and its terrain.
struct LevelTerrain {
    double width = 0;
    double height = 0;
    std::vector<TerrainPiece> pieces;

    // Reads the layout "Body" + level from the library; throws
    // std::runtime_error naming a missing layout or corner marker.
    static LevelTerrain read(const rt::Library& library, int level);
};

}  // namespace contentgen

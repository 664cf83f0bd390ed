#pragma once

#include <memory>

#include "runtime/display/Sprite.h"
#include "tiles/LevelTerrain.h"
#include "tiles/TileTheme.h"

namespace contentgen {

// The painted background of one level in world coordinates, over
// (0, 0, width, height), the whole tile grid: sky, two ranges of hills, and the terrain of the
// layout drawn where the game puts it, so what the soldier walks on is what
// the player sees.
class BackdropScene {
public:
    // `seed` varies the hills from level to level.
    static std::shared_ptr<rt::Sprite> build(const LevelTerrain& terrain, const TileTheme& theme, double width,
                                             double height, int seed);
};

}  // namespace contentgen

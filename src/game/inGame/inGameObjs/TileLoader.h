#pragma once

#include <cstdint>
#include <memory>

#include "runtime/display/Loader.h"

namespace game {

// One background tile: the loader of its image, with its cell in the tile
// grid and the count of updates it has spent out of view.
class TileLoader : public rt::Loader {
public:
    // Updates out of view after which a placed tile is dropped.
    static constexpr std::int32_t kUpdatesToDrop = 120;

    // Column and row in the tile grid.
    std::int32_t h = 0;
    std::int32_t v = 0;
    // Consecutive updates out of view.
    std::int32_t lc = 0;
    // Out of view in the current update.
    bool leaving = false;

    // Counts one more update out of view; true from the 120th on. The count
    // is only reset by coming back into view.
    virtual bool countToDie();
};

using TileLoaderPtr = std::shared_ptr<TileLoader>;

}  // namespace game

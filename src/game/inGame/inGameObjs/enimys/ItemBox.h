#pragma once

#include <cstdint>

#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

// A crate that leaves one item when it is destroyed. Barrels push it and it
// falls, but it blocks nobody.
class ItemBox : public Enimy {
public:
    // The item has been made.
    bool given = false;
    // The id of the item it leaves, 0 to 7; set by the factory.
    std::int32_t itid = 0;
};

}  // namespace game

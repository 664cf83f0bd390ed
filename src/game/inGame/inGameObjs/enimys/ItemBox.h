#pragma once

#include <cstdint>

#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

// A crate that leaves one item when it is destroyed: the item comes on its
// first dead frame, and the crate goes once its break clip reaches frame 15.
// Barrels push it and it falls, but it blocks nobody and shows no hit flicker.
class ItemBox : public Enimy {
public:
    // The item has been made.
    bool given = false;
    // The id of the item it leaves, 0 to 7; set by the factory.
    std::int32_t itid = 0;

    void loopAction() override;
    void render() override;
};

}  // namespace game

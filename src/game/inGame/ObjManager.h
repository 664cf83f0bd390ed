#pragma once

#include "runtime/geom/Rectangle.h"

namespace game {

// The world of one level run. Its object lists, update and render passes and
// factory come in a later step; for now it holds what the world objects read.
class ObjManager {
public:
    // The part of the level that bodies may use; they are held inside its
    // left and right edges.
    rt::Rectangle lvRect;
};

}  // namespace game

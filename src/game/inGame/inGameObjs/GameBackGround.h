#pragma once

#include "runtime/display/Sprite.h"

namespace game {

class ObjManager;

// The painted background behind the world, streamed in tiles under the part
// of the level on screen.
class GameBackGround {
public:
    virtual ~GameBackGround() = default;

    // Starts streaming into the world container, beneath the world's skins.
    virtual void init(ObjManager* objm, rt::SpritePtr ctn);
    // Once per render pass, after the camera has moved.
    virtual void update();
    // Removes and unloads every tile.
    virtual void destroy();
};

}  // namespace game

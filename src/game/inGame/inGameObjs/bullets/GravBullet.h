#pragma once

#include "game/inGame/inGameObjs/bullets/BaseBullet.h"

namespace game {

// A fragment of a bursting shell: a small falling bullet, drawn at half size
// for its whole life.
class GravBullet : public BaseBullet {
public:
    GravBullet();

    // Also halves the skin's scale.
    void setImg(TextureArrayPtr frames, rt::SpritePtr container) override;
};

}  // namespace game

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
    // Falls, then tests the enemies, the terrain and the screen.
    void loopAction() override;
    // Moves the skin and plays it on.
    void render() override;
    // Keeps the skin at half size.
    void resetBullet(double x, double y, double angle) override;

private:
    void halveSkin();
};

}  // namespace game

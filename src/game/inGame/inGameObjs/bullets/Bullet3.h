#pragma once

#include <cstdint>

#include "game/inGame/inGameObjs/bullets/BaseBullet.h"

namespace game {

// A flame particle of the flame thrower: it lives ten frames, hurting every
// enemy it overlaps on each of them, passes through terrain and enemies and
// leaves the screen unchecked, and grows and fades as it goes.
class Bullet3 : public BaseBullet {
public:
    // Its life and the frames lived, in frames.
    std::int32_t tl = 10;
    std::int32_t cl = 0;

    Bullet3();

    // Also starts the flame on a random frame.
    void setImg(TextureArrayPtr frames, rt::SpritePtr container) override;
    // Hurts, then counts a frame of its life; ends after the last.
    void loopAction() override;
    // One frame on, half-faded and one-and-a-half times as big at its end.
    void render() override;
    // Also starts its life again.
    void resetBullet(double x, double y, double angle) override;
    // Hurts every enemy it overlaps without being used up.
    void checkEnimy() override;
};

}  // namespace game

#pragma once

#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"
#include "game/utils/Counter.h"

namespace game {

// A flame of the flame troops: it lives 90 frames, slows, drifts upward after
// a fifth of its life, passes through terrain and the screen edges, and is not
// used up by a hit.
class FireBlt : public EnmBlt {
public:
    // Its life, in frames.
    Counter lctr{90, 0};

    // Also shrinks the skin to 0.3, the size it grows from.
    void setImg(TextureArrayPtr frames, rt::SpritePtr container) override;
    // Counts its life, slows, rises, then tests the soldier.
    void loopAction() override;
    // Moves and plays the skin, growing it, and fades it in its second half.
    void render() override;
    // Hurts the soldier on every frame of overlap, always from the right,
    // but only in the first four fifths of its life.
    void checkPlayer() override;
};

}  // namespace game

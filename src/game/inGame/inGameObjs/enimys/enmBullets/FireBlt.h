#pragma once

#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"
#include "game/utils/Counter.h"

namespace game {

// A flame of the flame troops: it lives 90 frames, drifts upward, passes
// through terrain and is not used up by a hit.
class FireBlt : public EnmBlt {
public:
    // Its life, in frames.
    Counter lctr{90, 0};

    // Also shrinks the skin to 0.3, the size it grows from.
    void setImg(TextureArrayPtr frames, rt::SpritePtr container) override;
};

}  // namespace game

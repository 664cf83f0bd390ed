#pragma once

#include <cstdint>

#include "game/inGame/inGameObjs/BaseObject.h"
#include "game/utils/Counter.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"

namespace game {

// The label with the coins an enemy was worth: the authored clip CoinEft
// drawn once into a bitmap of its own, rising half a pixel a frame for 59
// frames and removed on the 60th, when its pixels are released.
class CoinEffect : public BaseObject {
public:
    // The authored label, with its text field `cnum`.
    rt::MovieClipPtr mcImg;
    // Its lifetime, in frames.
    Counter lctr{60, 0};
    // The label's pixels, owned by the label.
    rt::BitmapDataPtr bmd;

    // Keeps the container and makes the label clip; the frame set is not
    // used and no skin is made yet. Throws std::runtime_error when the
    // content has no CoinEft clip.
    void setImg(TextureArrayPtr frames, rt::SpritePtr container) override;
    // Writes `n`, draws the label into a bitmap centred on the skin's origin
    // and puts the skin on top of the container. Throws std::runtime_error
    // when the clip has no `cnum` text field.
    virtual void numInit(std::int32_t n);
    void loopAction() override;
    void render() override;
    void distory() override;
};

}  // namespace game

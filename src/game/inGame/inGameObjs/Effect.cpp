#include "game/inGame/inGameObjs/Effect.h"

#include "game/inGame/ObjManager.h"

namespace game {

namespace {

// The blast that sounds on its second frame, when shown big enough to be heard.
constexpr int kLoudBlast = 7;
constexpr std::uint32_t kLoudBlastFrame = 2;
constexpr double kLoudBlastMinScale = 0.4;

}  // namespace

void Effect::render() {
    if (_img->playAndStopAt(1, _img->totalFrames())) {
        times -= 1;
        if (times != 0) {
            _img->gotoAndStop(1);
        } else {
            objm->distoryObj(*this);
        }
        return;
    }
    if (id == kLoudBlast && _img->currentFrame() == kLoudBlastFrame && skin->scaleX() >= kLoudBlastMinScale)
        playSnd("Boom2Snd", 1);
}

}  // namespace game

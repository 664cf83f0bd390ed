#pragma once

#include "game/GameScene.h"
#include "runtime/events/MouseEvent.h"

namespace game {

// The screen after the last level is won, made by the level in place of the
// win screen. It shows the interstitial prepared with the level and leads
// back to the title, straight, without the transition.
//
// FinalPadSkin: backBtn and moreGameBtn; frame 1 is the English page and
// frame 2 the Chinese one.
class FinalPad : public GameScene {
public:
    FinalPad();

    void init(const rt::Any& data = {}) override;
    void distory() override;
    void mouseclick(rt::MouseEvent& e);

private:
    static constexpr int kEnglishFrame = 1;
    static constexpr int kChineseFrame = 2;
};

}  // namespace game

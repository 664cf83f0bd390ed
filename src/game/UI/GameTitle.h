#pragma once

#include <limits>

#include "game/GameScene.h"
#include "runtime/events/MouseEvent.h"

namespace game {

// The title screen, the first the player sees and where the final screen
// returns to. New game (after a warning that the saved progress will be
// overwritten) and continue both lead to level select through the
// transition; a help panel opens and closes. The stage runs at 24 frames a
// second while it is shown, and the title music plays.
//
// TitleSkin: startBtn, continueBtn, helpBtn and moreGameBtn; warningPad
// (yesBtn, noBtn), shown at y 0 and hidden at y -480; helpBar (hbackBtn),
// shown at y 0 and hidden at y 480.
class GameTitle : public GameScene {
public:
    GameTitle();

    void init(const rt::Any& data = {}) override;
    void distory() override;
    void mouseclick(rt::MouseEvent& e);

    // The stage's frame rate found by init, put back by distory.
    double osf = std::numeric_limits<double>::quiet_NaN();

private:
    static constexpr double kFrameRate = 24;
    static constexpr int kMusicRestartMs = 50;
    static constexpr double kPanelShownY = 0;
    static constexpr double kWarningHiddenY = -480;
    static constexpr double kHelpHiddenY = 480;

    void moveChild(const char* name, double y) const;
    // To level select through the transition; the title goes at once.
    static void leave();
};

}  // namespace game

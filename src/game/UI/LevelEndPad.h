#pragma once

#include <string>

#include "game/GameScene.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"

namespace game {

// The base of the screens shown over a level that has ended (WinPad, LosePad).
// Both offer the same four choices: go on (Space too), level select, shop and
// more games. Every choice but more games destroys the screen, then the frozen
// level, then opens its target directly, without a transition. While open the
// screen asks for an interstitial and holds the keyboard focus.
class LevelEndPad : public GameScene {
public:
    void init(const rt::Any& data = {}) override;
    void distory() override;

    // The click listener on the skin: the buttons by the target's name.
    void useChoice(rt::MouseEvent& e);
    // The key listener on the stage: Space goes on.
    void keyUse(rt::KeyboardEvent& e);

protected:
    // `sceneName` is the screen's own; `goOnButton` names the button that
    // goes on ("nextBtn", "againBtn").
    LevelEndPad(std::string sceneName, std::string goOnButton);

    // Going on: the screen's own choice of the level to start next.
    virtual void goOn() = 0;
    // Destroys the screen, then the level under it.
    void closeWithLevel();

private:
    void leaveFor(const char* scene);

    std::string sceneName_;
    std::string goOnButton_;
};

}  // namespace game

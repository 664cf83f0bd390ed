#pragma once

#include <limits>

#include "game/GameScene.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"

namespace game {

// The level-select screen: nine level buttons in the skin's `sbs`, of which
// levels 1 to passNum + 1 can be started; back to the title; the shop; and a
// developer bar, hidden until Shift+P, that starts any level by its number.
// While it is shown the stage runs at 24 frames per second and a banner is
// asked for. Every way out goes through the transition screen.
class GameSelect : public GameScene {
public:
    GameSelect();

    void init(const rt::Any& data = {}) override;
    void distory() override;

    // Opens the buttons of the levels that may be played: an open button is
    // transparent and in button mode; every button takes its children's clicks.
    void initbtns();
    // Clicks anywhere on the skin: the developer bar's button, back and shop.
    void mouseclick(rt::MouseEvent& e);
    // Clicks inside `sbs`: the level buttons.
    void useSelect(rt::MouseEvent& e);
    // Shift+P shows or hides the developer bar.
    void keydown(rt::KeyboardEvent& e);

    // The stage's frame rate before the screen opened; put back when it closes.
    double ofr = std::numeric_limits<double>::quiet_NaN();

private:
    rt::MovieClipPtr sbs() const;
    rt::MovieClipPtr cheatBar() const;
    void startTypedLevel();
    // Opens the transition to `target`, then destroys this screen.
    void goTo(const char* target);
};

}  // namespace game

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/GameScene.h"
#include "game/UI/TouchPad.h"
#include "game/UI/VTouchBtn.h"
#include "runtime/events/MouseEvent.h"

namespace game {

// The screen over a running level. Its skin carries the head-up display, which
// the world writes by child name, and the player's controls: the sound toggle,
// restart and return (which only raise flags that the level acts on at the end
// of its frame) and, on a device with touch, the touch stick and a key button
// per child of `vBtns`, feeding the key table with the keyboard's codes.
// Without touch the stick's and the buttons' art is hidden.
class ControlPad : public GameScene {
public:
    // The stick on `arrTouchPad`; made only in touch mode.
    TouchPadPtr arrPad;
    // One button per child of `vBtns`, made from the last child to the first;
    // only in touch mode.
    std::optional<std::vector<VTouchBtnPtr>> vbtns;

    ControlPad();

    // `data` is not used.
    void init(const rt::Any& data = {}) override;
    void distory() override;
    virtual void mouseclick(rt::MouseEvent& e);
    // Always false: nothing sets it.
    virtual bool touching() const { return _touching; }
    virtual void touchModeOn();

private:
    template <class T>
    std::shared_ptr<T> part(const char* name) const;
    void showSoundState();

    bool _touching = false;
};

}  // namespace game

#pragma once

#include <memory>

#include "runtime/core/Object.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/TouchEvent.h"

namespace game {

// A key button of the control screen: a finger on its clip holds the key,
// lifting the finger or sliding it off releases it, so each touch is one press.
// Touch points are not told apart: two fingers on one button hold one key and
// the first to lift or leave releases it. Destroying it leaves a held key
// held; the next level resets the key table.
class VTouchBtn : public rt::Object {
public:
    rt::MovieClipPtr btnSkin;
    int code = 0;

    // Listens on the clip, which shows half-hidden until pressed.
    virtual void init(const rt::MovieClipPtr& clip, int keyCode);
    virtual void touchdown(rt::TouchEvent& e);
    virtual void touchin(rt::TouchEvent& e);
    virtual void touchout(rt::TouchEvent& e);
    virtual void touchup(rt::TouchEvent& e);
    virtual void activateBtn();
    virtual void deactivateBtn();
    virtual void destroy();

private:
    static constexpr double kReleasedAlpha = 0.25;
};

using VTouchBtnPtr = std::shared_ptr<VTouchBtn>;

}  // namespace game

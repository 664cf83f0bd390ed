/*
 * Turns touches on one clip into a held key in the shared KeyState. A touch beginning on the clip
 * or sliding onto it presses the key and shows the clip fully. Lifting the finger or sliding off
 * releases the key and dims the clip again. init sets the clip and the code and must come first;
 * destroy removes the same four listeners.
 */
#include "game/UI/VTouchBtn.h"

#include <cstdint>

#include "game/tools/KeyInfo.h"
#include "game/tools/KeyState.h"

namespace game {

void VTouchBtn::init(const rt::MovieClipPtr& clip, int keyCode) {
    btnSkin = clip;
    // The clip starts at the same dimmed alpha that deactivateBtn restores.
    btnSkin->setAlpha(kReleasedAlpha);
    code = keyCode;
    btnSkin->addEventListener(rt::TouchEvent::TOUCH_BEGIN, this, &VTouchBtn::touchdown);
    btnSkin->addEventListener(rt::TouchEvent::TOUCH_END, this, &VTouchBtn::touchup);
    btnSkin->addEventListener(rt::TouchEvent::TOUCH_OUT, this, &VTouchBtn::touchout);
    btnSkin->addEventListener(rt::TouchEvent::TOUCH_OVER, this, &VTouchBtn::touchin);
}

void VTouchBtn::touchdown(rt::TouchEvent&) { activateBtn(); }

void VTouchBtn::touchin(rt::TouchEvent&) { activateBtn(); }

void VTouchBtn::touchout(rt::TouchEvent&) { deactivateBtn(); }

void VTouchBtn::touchup(rt::TouchEvent&) { deactivateBtn(); }

void VTouchBtn::activateBtn() {
    // The int code fills both code fields of a fresh record made for this one message.
    const auto key = static_cast<std::uint32_t>(code);
    KeyState::ins().keydown(KeyInfo(key, key, false, false));
    btnSkin->setAlpha(1);
}

void VTouchBtn::deactivateBtn() {
    const auto key = static_cast<std::uint32_t>(code);
    KeyState::ins().keyup(KeyInfo(key, key, false, false));
    btnSkin->setAlpha(kReleasedAlpha);
}

void VTouchBtn::destroy() {
    btnSkin->removeEventListener(rt::TouchEvent::TOUCH_BEGIN, this, &VTouchBtn::touchdown);
    btnSkin->removeEventListener(rt::TouchEvent::TOUCH_END, this, &VTouchBtn::touchup);
    btnSkin->removeEventListener(rt::TouchEvent::TOUCH_OUT, this, &VTouchBtn::touchout);
    btnSkin->removeEventListener(rt::TouchEvent::TOUCH_OVER, this, &VTouchBtn::touchin);
}

}  // namespace game

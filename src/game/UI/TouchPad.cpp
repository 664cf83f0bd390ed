/*
 * Turns touches on the stick area into held direction keys in the shared KeyState. The touch
 * handlers only record the finger's offset and switch the stick on or off. The frame handler moves
 * the knob and sends the key downs, so nothing is pressed before the frame after a touch begins.
 * Releases happen at once on lift or leave. init must run before any other call, since every
 * handler reaches the skin.
 */
#include "game/UI/TouchPad.h"

#include <cmath>
#include <stdexcept>

#include "game/tools/KeyState.h"

namespace game {

// Only keyCode is rewritten before each message; the other fields keep these values.
TouchPad::TouchPad() : keyinfo(0, 0, false, false) {}

void TouchPad::init(const rt::MovieClipPtr& clip) {
    skin = clip;
    knob().setAlpha(kIdleAlpha);
    skin->addEventListener(rt::TouchEvent::TOUCH_BEGIN, this, &TouchPad::touchbegin);
    skin->addEventListener(rt::TouchEvent::TOUCH_MOVE, this, &TouchPad::touchmove);
    skin->addEventListener(rt::TouchEvent::TOUCH_END, this, &TouchPad::touchend);
    skin->addEventListener(rt::TouchEvent::TOUCH_OUT, this, &TouchPad::touchout);
    skin->addEventListener(rt::TouchEvent::TOUCH_OVER, this, &TouchPad::touchin);
    skin->addEventListener(rt::Event::ENTER_FRAME, this, &TouchPad::touchingframe);
    // Every touch on the area then has the area as its target, so localX and
    // localY are measured from the stick's centre.
    skin->setMouseChildren(false);
}

void TouchPad::touchbegin(rt::TouchEvent& e) { activate(e.localX(), e.localY()); }

void TouchPad::touchmove(rt::TouchEvent& e) {
    tx = e.localX();
    ty = e.localY();
}

void TouchPad::touchend(rt::TouchEvent&) { deactivate(); }

void TouchPad::touchout(rt::TouchEvent&) { deactivate(); }

void TouchPad::touchin(rt::TouchEvent& e) { activate(e.localX(), e.localY()); }

// No key is sent here; a finger sliding back onto the area comes through touchin and re-arms the
// stick the same way.
void TouchPad::activate(double x, double y) {
    touching = true;
    tx = x;
    ty = y;
    knob().setAlpha(1);
}

void TouchPad::deactivate() {
    rt::MovieClip& tp = knob();
    // The knob is reset here because moveKnob runs only while touching.
    tp.setX(0);
    tp.setY(0);
    tp.setAlpha(kIdleAlpha);
    touching = false;
    // All four keys are released whether or not they were held.
    sendKeyUp(kDown);
    sendKeyUp(kUp);
    sendKeyUp(kRight);
    sendKeyUp(kLeft);
}

void TouchPad::touchingframe(rt::Event&) {
    // tx and ty start as NaN, but touching is set only by activate, which writes them first.
    if (!touching) return;
    moveKnob();
    // A negative tx holds A and a positive one holds D. A negative ty holds W and a positive one
    // holds S. In the dead zone D is released before A, and W before S.
    axisKeys(tx, kLeft, kRight, kRight);
    axisKeys(ty, kUp, kDown, kUp);
}

void TouchPad::sendKeyDown(std::uint32_t code) {
    keyinfo.keyCode = code;
    KeyState::ins().keydown(keyinfo);
}

void TouchPad::sendKeyUp(std::uint32_t code) {
    keyinfo.keyCode = code;
    KeyState::ins().keyup(keyinfo);
}

void TouchPad::destroy() {
    skin->removeEventListener(rt::TouchEvent::TOUCH_BEGIN, this, &TouchPad::touchbegin);
    skin->removeEventListener(rt::TouchEvent::TOUCH_MOVE, this, &TouchPad::touchmove);
    skin->removeEventListener(rt::TouchEvent::TOUCH_END, this, &TouchPad::touchend);
    skin->removeEventListener(rt::TouchEvent::TOUCH_OUT, this, &TouchPad::touchout);
    skin->removeEventListener(rt::TouchEvent::TOUCH_OVER, this, &TouchPad::touchin);
    skin->removeEventListener(rt::Event::ENTER_FRAME, this, &TouchPad::touchingframe);
}

rt::MovieClip& TouchPad::knob() const {
    auto tp = skin->getChildByName<rt::MovieClip>("tp");
    // The knob is looked up by name on each call, so a skin without tp throws from init on.
    if (!tp) throw std::runtime_error("TouchPad: the stick area has no knob clip \"tp\"");
    return *tp;
}

// The knob follows the finger but stays within its reach of the centre.
void TouchPad::moveKnob() {
    rt::MovieClip& tp = knob();
    // Example: a finger at (60, 80) is 100 from the centre, past 50, so the knob goes to (30, 40).
    // A finger exactly at (30, 40) is not farther than 50, so the knob sits on it.
    if (std::sqrt(tx * tx + ty * ty) > kKnobReach) {
        const double a = std::atan2(ty, tx);
        tp.setX(std::cos(a) * kKnobReach);
        tp.setY(std::sin(a) * kKnobReach);
    } else {
        tp.setX(tx);
        tp.setY(ty);
    }
}

// Past the dead zone on one side, that side's key is held and the other
// released; inside it both are released, `releasedFirst` first.
void TouchPad::axisKeys(double offset, std::uint32_t below, std::uint32_t above, std::uint32_t releasedFirst) {
    // The comparisons are strict: an offset of exactly 20 or -20 counts as inside the dead zone.
    if (offset > kDeadZone) {
        sendKeyDown(above);
        sendKeyUp(below);
    } else if (offset < -kDeadZone) {
        sendKeyDown(below);
        sendKeyUp(above);
    } else {
        sendKeyUp(releasedFirst);
        sendKeyUp(releasedFirst == above ? below : above);
    }
}

}  // namespace game

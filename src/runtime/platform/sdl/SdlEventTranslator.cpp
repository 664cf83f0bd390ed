/*
 * Turns each SDL event into zero or more runtime inputs. Window and app events toggle activity or
 * request closing, and keys go through KeyCodeTable. Mouse and finger positions pass through the
 * letterbox into stage coordinates. Fingers, and the mouse when it acts as one, share one
 * TouchPoints, which also emits the primary finger's mouse events. The window size and letterbox
 * follow resizes, and touch inputs are removed after translation unless the mode is touch-point.
 */
#include "SdlEventTranslator.h"

#include <algorithm>

#include "KeyCodeTable.h"
#include "runtime/system/Multitouch.h"

namespace rt {

namespace {

// The mouse as a finger: SDL gives real touches no device of this id.
const TouchPoints::Finger kMouseFinger{SDL_MOUSE_TOUCHID, 0};

bool isTouch(const Input& in) {
    return in.kind == Input::Kind::TouchBegin || in.kind == Input::Kind::TouchMove ||
           in.kind == Input::Kind::TouchEnd;
}

}  // namespace

SdlEventTranslator::SdlEventTranslator(bool mouseIsFinger, int windowWidth, int windowHeight)
    : mouseIsFinger_(mouseIsFinger), windowWidth_(windowWidth), windowHeight_(windowHeight),
      letterbox_(windowWidth, windowHeight) {}

std::vector<Input> SdlEventTranslator::translate(const SDL_Event& event) {
    std::vector<Input> out;
    switch (event.type) {
        // closeRequested_ stays set; the backend checks it after every event.
        case SDL_QUIT: closeRequested_ = true; break;
        case SDL_APP_WILLENTERBACKGROUND: setActive(false, out); break;
        case SDL_APP_DIDENTERFOREGROUND: setActive(true, out); break;
        case SDL_WINDOWEVENT: translateWindow(event.window, out); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Keys the table does not map produce nothing.
            if (auto key = KeyCodeTable::input(event.key)) out.push_back(*key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: translateMouseButton(event.button, out); break;
        case SDL_MOUSEMOTION: translateMouseMotion(event.motion, out); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: translateFinger(event.tfinger, out); break;
        default: break;
    }
    // The mode is read per event and only touch kinds are removed, so a primary finger's mouse
    // events remain in every mode.
    if (Multitouch::inputMode() != Multitouch::TOUCH_POINT) std::erase_if(out, isTouch);
    return out;
}

void SdlEventTranslator::translateWindow(const SDL_WindowEvent& event, std::vector<Input>& out) {
    switch (event.event) {
        // data1 and data2 are the new width and height in window coordinates.
        case SDL_WINDOWEVENT_SIZE_CHANGED: setWindowSize(event.data1, event.data2); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true, out); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        // Losing focus and then minimizing yields a single deactivation, since setActive ignores
        // repeats.
        case SDL_WINDOWEVENT_MINIMIZED: setActive(false, out); break;
        case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
        default: break;
    }
}

void SdlEventTranslator::translateMouseButton(const SDL_MouseButtonEvent& event, std::vector<Input>& out) {
    // Mouse events SDL makes from touches carry SDL_TOUCH_MOUSEID. Only the left button is used.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (mouseIsFinger_) {
        if (down) fingerDown(kMouseFinger, event.x, event.y, out);
        else fingerUp(kMouseFinger, event.x, event.y, out);
    } else {
        if (down) pressMouse(event.x, event.y, out);
        else releaseMouse(event.x, event.y, out);
    }
}

void SdlEventTranslator::translateMouseMotion(const SDL_MouseMotionEvent& event, std::vector<Input>& out) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    // TouchPoints ignores a mouse finger that is not down, so hovering with --touch sends nothing.
    if (mouseIsFinger_) return fingerMove(kMouseFinger, event.x, event.y, out);
    // Without --touch, moves go out with or without a press, but only over the stage.
    if (auto at = letterbox_.toStage(event.x, event.y)) out.push_back(Input::pointer(Input::Kind::MouseMove, at->x, at->y));
}

void SdlEventTranslator::translateFinger(const SDL_TouchFingerEvent& event, std::vector<Input>& out) {
    // Touches SDL makes from the mouse would share kMouseFinger's device, so they are dropped.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    TouchPoints::Finger finger{event.touchId, event.fingerId};
    // Positions arrive normalized to the window: x 0.5 in a 1600-wide window gives 800.
    double windowX = event.x * windowWidth_;
    double windowY = event.y * windowHeight_;
    if (event.type == SDL_FINGERDOWN) fingerDown(finger, windowX, windowY, out);
    else if (event.type == SDL_FINGERMOTION) fingerMove(finger, windowX, windowY, out);
    else fingerUp(finger, windowX, windowY, out);
}

void SdlEventTranslator::pressMouse(double windowX, double windowY, std::vector<Input>& out) {
    auto at = letterbox_.toStage(windowX, windowY);
    // A press off the stage leaves mousePressed_ false, so its release is dropped too.
    if (!at) return;
    mousePressed_ = true;
    out.push_back(Input::pointer(Input::Kind::MouseDown, at->x, at->y));
}

void SdlEventTranslator::releaseMouse(double windowX, double windowY, std::vector<Input>& out) {
    if (!mousePressed_) return;
    mousePressed_ = false;
    // The position is clamped, so a drag that leaves the window still ends at the nearest stage
    // point.
    Point at = letterbox_.toStageClamped(windowX, windowY);
    out.push_back(Input::pointer(Input::Kind::MouseUp, at.x, at.y));
}

void SdlEventTranslator::fingerDown(TouchPoints::Finger finger, double windowX, double windowY,
                                    std::vector<Input>& out) {
    if (auto at = letterbox_.toStage(windowX, windowY)) touches_.begin(finger, *at, out);
}

void SdlEventTranslator::fingerMove(TouchPoints::Finger finger, double windowX, double windowY,
                                    std::vector<Input>& out) {
    if (auto at = letterbox_.toStage(windowX, windowY)) touches_.move(finger, *at, out);
}

void SdlEventTranslator::fingerUp(TouchPoints::Finger finger, double windowX, double windowY,
                                  std::vector<Input>& out) {
    // No letterbox filter here: every finger that began on the stage ends, clamped to it.
    touches_.end(finger, letterbox_.toStageClamped(windowX, windowY), out);
}

void SdlEventTranslator::setActive(bool active, std::vector<Input>& out) {
    if (active == active_) return;
    active_ = active;
    out.push_back(Input::activation(active));
}

void SdlEventTranslator::setWindowSize(int width, int height) {
    windowWidth_ = width;
    windowHeight_ = height;
    // The stored size scales later finger positions.
    letterbox_ = Letterbox(width, height);
}

}  // namespace rt

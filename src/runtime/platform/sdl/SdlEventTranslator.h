#pragma once

#include <SDL.h>

#include <vector>

#include "Letterbox.h"
#include "TouchPoints.h"
#include "runtime/platform/Input.h"

namespace rt {

// Turns the window's SDL events into the runtime's input, in stage
// coordinates. Pointer events off the stage are dropped, except that a press
// that began on it always ends (at the nearest stage point). Touch events are
// given only in the touch-point input mode; the primary finger acts as the
// mouse in every mode. Mouse events that SDL makes from touches, and touches
// it makes from the mouse, are ignored: each is made here, once.
class SdlEventTranslator {
public:
    // With mouseIsFinger (--touch) the left mouse button is a finger.
    SdlEventTranslator(bool mouseIsFinger, int windowWidth, int windowHeight);

    std::vector<Input> translate(const SDL_Event& event);

    // The window was closed or the program asked to quit.
    bool closeRequested() const { return closeRequested_; }

private:
    void translateWindow(const SDL_WindowEvent& event, std::vector<Input>& out);
    void translateMouseButton(const SDL_MouseButtonEvent& event, std::vector<Input>& out);
    void translateMouseMotion(const SDL_MouseMotionEvent& event, std::vector<Input>& out);
    void translateFinger(const SDL_TouchFingerEvent& event, std::vector<Input>& out);
    void pressMouse(double windowX, double windowY, std::vector<Input>& out);
    void releaseMouse(double windowX, double windowY, std::vector<Input>& out);
    void fingerDown(TouchPoints::Finger finger, double windowX, double windowY, std::vector<Input>& out);
    void fingerMove(TouchPoints::Finger finger, double windowX, double windowY, std::vector<Input>& out);
    void fingerUp(TouchPoints::Finger finger, double windowX, double windowY, std::vector<Input>& out);
    void setActive(bool active, std::vector<Input>& out);
    void setWindowSize(int width, int height);

    bool mouseIsFinger_;
    int windowWidth_;
    int windowHeight_;
    Letterbox letterbox_;
    TouchPoints touches_;
    bool mousePressed_ = false;
    bool active_ = true;
    bool closeRequested_ = false;
};

}  // namespace rt

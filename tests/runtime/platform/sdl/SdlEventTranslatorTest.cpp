/*
 * Checks how SdlEventTranslator turns SDL events into Input records for a 1200 × 480 window.
 * Fingers become touch points, with ids the translator gives out from 0. The primary finger also
 * produces mouse events. Mouse events that SDL makes from touches, and touches it makes from the
 * mouse, are dropped. Points are mapped through the window's letterbox and follow window resizes.
 * Window and app events become activate and deactivate changes or a close request. Each test feeds
 * a list of events and compares the described inputs in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/platform/sdl/SdlEventTranslator.h"
#include "runtime/system/Multitouch.h"

namespace {

using rt::Input;
using rt::Multitouch;
using rt::SdlEventTranslator;

// The window in these tests is 1200 x 480: the stage spans x 200..1000. Finger
// positions are chosen to be exact as fractions of the window.
constexpr int kWindowWidth = 1200;
constexpr int kWindowHeight = 480;

// SDL reports finger positions as fractions of the window, so window pixels are divided here.
// Device 7 stands for a real touch screen, unlike SDL_MOUSE_TOUCHID.
SDL_Event finger(Uint32 type, SDL_FingerID id, double windowX, double windowY, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = static_cast<float>(windowX / kWindowWidth);
    e.tfinger.y = static_cast<float>(windowY / kWindowHeight);
    return e;
}

// which 0 is an ordinary mouse; tests pass SDL_TOUCH_MOUSEID for mouse events that SDL made from a
// touch.
SDL_Event mouseButton(Uint32 type, int windowX, int windowY, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.button.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = windowX;
    e.button.y = windowY;
    return e;
}

SDL_Event mouseMotion(int windowX, int windowY, Uint32 which = 0) {
    SDL_Event e{};
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = windowX;
    e.motion.y = windowY;
    return e;
}

// For SDL_WINDOWEVENT_SIZE_CHANGED, data1 and data2 carry the new width and height.
SDL_Event windowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

// An event with only a type, for quit and app lifecycle events.
SDL_Event plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Touch inputs carry their touch point id and key inputs their key code, so sequences can be
// compared as strings.
std::string describe(const Input& in) {
    switch (in.kind) {
        case Input::Kind::TouchBegin: return "touchBegin " + std::to_string(in.touchPointID);
        case Input::Kind::TouchMove: return "touchMove " + std::to_string(in.touchPointID);
        case Input::Kind::TouchEnd: return "touchEnd " + std::to_string(in.touchPointID);
        case Input::Kind::MouseDown: return "mouseDown";
        case Input::Kind::MouseMove: return "mouseMove";
        case Input::Kind::MouseUp: return "mouseUp";
        case Input::Kind::Activate: return "activate";
        case Input::Kind::Deactivate: return "deactivate";
        case Input::Kind::KeyDown: return "keyDown " + std::to_string(in.keyCode);
        case Input::Kind::KeyUp: return "keyUp " + std::to_string(in.keyCode);
    }
    return "?";
}

class SdlEventTranslatorTest : public testing::Test {
protected:
    // Fingers give touch inputs only in the touch-point mode; TearDown restores the shared mode
    // for other tests.
    void SetUp() override { Multitouch::setInputMode(Multitouch::TOUCH_POINT); }
    void TearDown() override { Multitouch::reset(); }

    // Every event's input, described, with the last input's stage position.
    std::vector<std::string> feed(SdlEventTranslator& translator, const std::vector<SDL_Event>& events) {
        // translate can give no input, one or several per event. last keeps the most recent input,
        // so a test can read its stage position afterwards.
        std::vector<std::string> out;
        for (const SDL_Event& e : events) {
            for (const Input& in : translator.translate(e)) {
                out.push_back(describe(in));
                last = in;
            }
        }
        return out;
    }

    Input last;
};

// Ids are handed out, not copied: finger 11 becomes 0 and finger 12 becomes 1. After 11 lifts,
// finger 13 reuses 0 but gets no mouse events, because 12 is still down. Only when every finger is
// up does 14 become primary again. Its window point (450, 360) lies 200 past the left bar, giving
// stage (250, 360).
TEST_F(SdlEventTranslatorTest, ThePrimaryFingerAlsoActsAsTheMouseExactlyOnce) {
    SdlEventTranslator translator(false, kWindowWidth, kWindowHeight);
    EXPECT_EQ(feed(translator, {finger(SDL_FINGERDOWN, 11, 600, 240),
                                // what SDL would make of the same touch: ignored
                                mouseButton(SDL_MOUSEBUTTONDOWN, 600, 240, SDL_TOUCH_MOUSEID),
                                finger(SDL_FINGERDOWN, 12, 700, 100),
                                finger(SDL_FINGERMOTION, 11, 610, 250),
                                mouseMotion(610, 250, SDL_TOUCH_MOUSEID),
                                finger(SDL_FINGERMOTION, 12, 710, 100),
                                finger(SDL_FINGERUP, 11, 610, 250),
                                mouseButton(SDL_MOUSEBUTTONUP, 610, 250, SDL_TOUCH_MOUSEID),
                                // the second finger is still down: the third is not primary either
                                finger(SDL_FINGERDOWN, 13, 300, 300),
                                finger(SDL_FINGERUP, 12, 710, 100),
                                finger(SDL_FINGERUP, 13, 300, 300),
                                finger(SDL_FINGERDOWN, 14, 450, 360)}),
              (std::vector<std::string>{"touchBegin 0", "mouseDown", "touchBegin 1", "touchMove 0", "mouseMove",
                                        "touchMove 1", "touchEnd 0", "mouseUp", "touchBegin 0", "touchEnd 1",
                                        "touchEnd 0", "touchBegin 0", "mouseDown"}));
    EXPECT_EQ(last.stageX, 250);
    EXPECT_EQ(last.stageY, 360);
}

// The same finger id on devices 1 and 2 makes two touches, and only the first is primary. The
// touch from the mouse device gives nothing. Lifting the second finger ends touch 1 with no
// mouseUp.
TEST_F(SdlEventTranslatorTest, FingersOfTwoDevicesAreTwoTouchesAndTouchesFromTheMouseAreIgnored) {
    SdlEventTranslator translator(false, kWindowWidth, kWindowHeight);
    EXPECT_EQ(feed(translator, {finger(SDL_FINGERDOWN, 0, 600, 240, 1), finger(SDL_FINGERDOWN, 0, 650, 240, 2),
                                finger(SDL_FINGERDOWN, 0, 650, 240, SDL_MOUSE_TOUCHID),
                                finger(SDL_FINGERUP, 0, 650, 240, 2)}),
              (std::vector<std::string>{"touchBegin 0", "mouseDown", "touchBegin 1", "touchEnd 1"}));
}

// In gesture mode no touch inputs appear. Only the primary finger's press and release become mouse
// events, and finger 2 gives nothing.
TEST_F(SdlEventTranslatorTest, OutsideTheTouchPointModeFingersGiveOnlyThePrimarysMouseEvents) {
    Multitouch::setInputMode(Multitouch::GESTURE);
    SdlEventTranslator translator(false, kWindowWidth, kWindowHeight);
    EXPECT_EQ(feed(translator, {finger(SDL_FINGERDOWN, 1, 600, 240), finger(SDL_FINGERDOWN, 2, 700, 240),
                                finger(SDL_FINGERUP, 1, 600, 240)}),
              (std::vector<std::string>{"mouseDown", "mouseUp"}));
}

// The hover, press and release in the bar give nothing; the release gives nothing because no press
// was taken. The right button and the touch made from the mouse give nothing either. Only the
// hover and left press at 600 count, at stage x 600 − 200 = 400.
TEST_F(SdlEventTranslatorTest, TheMouseIsLeftButtonOnlyAndDropsPointsInTheBars) {
    SdlEventTranslator translator(false, kWindowWidth, kWindowHeight);
    EXPECT_EQ(feed(translator, {mouseMotion(100, 240),                        // in the bar
                                mouseButton(SDL_MOUSEBUTTONDOWN, 100, 240),   // pressed in the bar: no press
                                mouseButton(SDL_MOUSEBUTTONUP, 300, 240),     // ... so no release either
                                mouseButton(SDL_MOUSEBUTTONDOWN, 600, 240, 0, SDL_BUTTON_RIGHT),
                                mouseMotion(600, 240), mouseButton(SDL_MOUSEBUTTONDOWN, 600, 240),
                                finger(SDL_FINGERDOWN, 1, 600, 240, SDL_MOUSE_TOUCHID)}),
              (std::vector<std::string>{"mouseMove", "mouseDown"}));
    EXPECT_EQ(last.stageX, 400);
    EXPECT_EQ(last.stageY, 240);
}

// While pressed, motion into the bar gives nothing, but the release is clamped to the stage's
// right edge, just under 800.
TEST_F(SdlEventTranslatorTest, APressThatLeavesTheStageStillEndsAtItsEdge) {
    SdlEventTranslator translator(false, kWindowWidth, kWindowHeight);
    EXPECT_EQ(feed(translator, {mouseButton(SDL_MOUSEBUTTONDOWN, 600, 240), mouseMotion(1100, 240),
                                mouseButton(SDL_MOUSEBUTTONUP, 1100, 240)}),
              (std::vector<std::string>{"mouseDown", "mouseUp"}));
    EXPECT_GT(last.stageX, 799.99);
    EXPECT_LT(last.stageX, 800);

    // Moving the finger into the left bar is dropped, but lifting it ends the touch and the mouse
    // press clamped to x 0. Finger 4 lands in the bar, so it starts nothing and its release gives
    // nothing.
    EXPECT_EQ(feed(translator, {finger(SDL_FINGERDOWN, 3, 600, 240), finger(SDL_FINGERMOTION, 3, 150, 240),
                                finger(SDL_FINGERUP, 3, 150, 240), finger(SDL_FINGERDOWN, 4, 150, 240),
                                finger(SDL_FINGERUP, 4, 600, 240)}),
              (std::vector<std::string>{"touchBegin 0", "mouseDown", "touchEnd 0", "mouseUp"}));
    EXPECT_EQ(last.stageX, 0);
}

// With touch emulation on, a mouse press is touch 0 and the primary, and a hover gives nothing. A
// real finger arriving meanwhile becomes touch 1 with no mouse events. The final hover is dropped,
// so last is the release at 620 − 200 = 420.
TEST_F(SdlEventTranslatorTest, WithTouchTheMouseIsFingerZeroAndThePrimary) {
    SdlEventTranslator translator(true, kWindowWidth, kWindowHeight);
    EXPECT_EQ(feed(translator, {mouseMotion(600, 240),  // a finger does not hover
                                mouseButton(SDL_MOUSEBUTTONDOWN, 600, 240), mouseMotion(620, 240),
                                finger(SDL_FINGERDOWN, 5, 700, 240), mouseButton(SDL_MOUSEBUTTONUP, 620, 240),
                                mouseMotion(640, 240)}),
              (std::vector<std::string>{"touchBegin 0", "mouseDown", "touchMove 0", "mouseMove", "touchBegin 1",
                                        "touchEnd 0", "mouseUp"}));
    EXPECT_EQ(last.stageX, 420);
}

TEST_F(SdlEventTranslatorTest, AResizedWindowMapsThroughItsNewBars) {
    SdlEventTranslator translator(false, kWindowWidth, kWindowHeight);
    // 400 × 600 scales the stage by 0.5 under a 180-pixel bar: (200, 300) → (400, 240).
    feed(translator, {windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 400, 600), mouseMotion(200, 300)});
    EXPECT_EQ(last.stageX, 400);
    EXPECT_EQ(last.stageY, 240);
    // Fingers are given in fractions of the window: a finger in the middle is in the middle.
    feed(translator, {finger(SDL_FINGERDOWN, 1, kWindowWidth / 2.0, kWindowHeight / 2.0)});
    EXPECT_EQ(last.stageX, 400);
    EXPECT_EQ(last.stageY, 240);
}

TEST_F(SdlEventTranslatorTest, FocusAndBackgroundGiveOneActivationPerChangeAndCloseIsSeen) {
    SdlEventTranslator translator(false, kWindowWidth, kWindowHeight);
    // The translator starts active, so the first focus gain gives nothing. Minimising while
    // already deactivated also gives nothing. The background and foreground events count like
    // focus loss and gain.
    EXPECT_EQ(feed(translator, {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                                windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
                                plain(SDL_APP_WILLENTERBACKGROUND), plain(SDL_APP_DIDENTERFOREGROUND)}),
              (std::vector<std::string>{"deactivate", "activate", "deactivate", "activate"}));
    EXPECT_FALSE(translator.closeRequested());
    // Only a window close or an SDL quit sets the close request; none of the events above did.
    translator.translate(windowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(translator.closeRequested());

    SdlEventTranslator quitting(false, kWindowWidth, kWindowHeight);
    quitting.translate(plain(SDL_QUIT));
    EXPECT_TRUE(quitting.closeRequested());
}

}  // namespace

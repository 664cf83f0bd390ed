/*
 * Routes each pointer input from the runtime to the display object under it. operator() hit-tests
 * the stage point and moves focus for a primary press, then hands the target to a handler for the
 * input's kind. The handlers share mouse_ and the map fingers_, in which each pointer records what
 * it is over and where it was pressed. Every change goes through update, so that refreshButton can
 * recompute each affected SimpleButton from all pointers together. A finger enters fingers_ on
 * touch begin and leaves it on touch end.
 */
#include "PointerInputRouter.h"

#include <initializer_list>

#include "runtime/display/HitTest.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/TextField.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TouchEvent.h"

namespace rt {

namespace {

MouseEvent mouseEvent(std::string_view type, const DisplayObject& target, const Point& at) {
    Point local = target.globalToLocal(at);
    return MouseEvent(type, local.x, local.y, at.x, at.y);
}

TouchEvent touchEvent(std::string_view type, int id, const DisplayObject& target, const Point& at) {
    Point local = target.globalToLocal(at);
    return TouchEvent(type, id, local.x, local.y, at.x, at.y);
}

void focusIfInputField(Stage& stage, DisplayObject& target) {
    auto* field = dynamic_cast<TextField*>(&target);
    if (field && field->type() == TextField::Type::Input) stage.setFocus(field);
}

}  // namespace

void PointerInputRouter::operator()(Stage& stage, const Input& in) {
    if (!in.isPointer()) return;
    Point at(in.stageX, in.stageY);
    DisplayObjectPtr target = HitTest::targetAt(stage, at);
    // Checked before the switch, so fingers_ does not yet hold this touch's id. A TOUCH_BEGIN
    // counts as primary only when no other finger is down, and the focus moves before the press is
    // dispatched.
    if (isPrimaryPress(in)) focusIfInputField(stage, *target);
    switch (in.kind) {
        case Input::Kind::MouseDown: mouseDown(target, at); break;
        case Input::Kind::MouseUp: mouseUp(target, at); break;
        case Input::Kind::MouseMove: mouseMove(target, at); break;
        case Input::Kind::TouchBegin: touchBegin(in.touchPointID, target, at); break;
        case Input::Kind::TouchMove: touchMove(in.touchPointID, target, at); break;
        case Input::Kind::TouchEnd: touchEnd(in.touchPointID, target, at); break;
        default: break;
    }
}

void PointerInputRouter::mouseDown(const DisplayObjectPtr& target, const Point& at) {
    // The target is both over and pressed. MOUSE_MOVE keeps pressed as it is, and MOUSE_UP clears
    // it.
    update(mouse_, target, target);
    target->dispatchEvent(mouseEvent(MouseEvent::MOUSE_DOWN, *target, at));
}

void PointerInputRouter::mouseUp(const DisplayObjectPtr& target, const Point& at) {
    // Read before update clears it, so that CLICK can compare the object pressed with the object
    // released on.
    DisplayObjectPtr pressed = mouse_.pressed.lock();
    update(mouse_, target, nullptr);
    target->dispatchEvent(mouseEvent(MouseEvent::MOUSE_UP, *target, at));
    if (pressed == target) target->dispatchEvent(mouseEvent(MouseEvent::CLICK, *target, at));
}

void PointerInputRouter::mouseMove(const DisplayObjectPtr& target, const Point& at) {
    update(mouse_, target, mouse_.pressed.lock());
    target->dispatchEvent(mouseEvent(MouseEvent::MOUSE_MOVE, *target, at));
}

void PointerInputRouter::touchBegin(int id, const DisplayObjectPtr& target, const Point& at) {
    // operator[] creates the finger's entry; a repeated begin with the same id overwrites it.
    update(fingers_[id], target, target);
    target->dispatchEvent(touchEvent(TouchEvent::TOUCH_BEGIN, id, *target, at));
}

void PointerInputRouter::touchMove(int id, const DisplayObjectPtr& target, const Point& at) {
    auto finger = fingers_.find(id);
    // A finger that never began is ignored, so this method never creates an entry.
    if (finger == fingers_.end()) return;
    DisplayObjectPtr left = finger->second.over.lock();
    update(finger->second, target, finger->second.pressed.lock());
    // Buttons already show the new hover by the time OUT and OVER are dispatched, because update
    // ran first.
    if (left != target) {
        if (left) left->dispatchEvent(touchEvent(TouchEvent::TOUCH_OUT, id, *left, at));
        target->dispatchEvent(touchEvent(TouchEvent::TOUCH_OVER, id, *target, at));
    }
    target->dispatchEvent(touchEvent(TouchEvent::TOUCH_MOVE, id, *target, at));
}

void PointerInputRouter::touchEnd(int id, const DisplayObjectPtr& target, const Point& at) {
    auto finger = fingers_.find(id);
    if (finger == fingers_.end()) return;
    // Cleared before the erase, so that update refreshes the buttons this finger was over or
    // pressed on. With null fields the finger no longer counts toward any button's state.
    update(finger->second, nullptr, nullptr);
    fingers_.erase(finger);
    // TOUCH_END goes to the object under the finger now, which may not be the one it began on.
    target->dispatchEvent(touchEvent(TouchEvent::TOUCH_END, id, *target, at));
}

// A device also treats its primary finger as the mouse.
bool PointerInputRouter::isPrimaryPress(const Input& in) const {
    return in.kind == Input::Kind::MouseDown || (in.kind == Input::Kind::TouchBegin && fingers_.empty());
}

void PointerInputRouter::update(Pointer& pointer, const DisplayObjectPtr& over, const DisplayObjectPtr& pressed) {
    DisplayObjectPtr oldOver = pointer.over.lock();
    DisplayObjectPtr oldPressed = pointer.pressed.lock();
    pointer.over = over;
    pointer.pressed = pressed;
    // Any of the four may be null or repeated. refreshButton ignores null and anything that is not
    // a SimpleButton, and a repeat only sets the same state again.
    for (DisplayObject* object : {oldOver.get(), oldPressed.get(), over.get(), pressed.get()}) refreshButton(object);
}

void PointerInputRouter::refreshButton(DisplayObject* object) const {
    auto* button = dynamic_cast<SimpleButton*>(object);
    if (!button) return;
    SimpleButton::State state = SimpleButton::State::Up;
    // Down outranks Over, which outranks Up. For example, a finger pressed on the button and still
    // over it gives Down even while the mouse only hovers it. A pointer pressed on the button but
    // dragged off it counts for nothing.
    auto consider = [&](const Pointer& pointer) {
        if (pointer.over.lock().get() != button) return;
        if (pointer.pressed.lock().get() == button) state = SimpleButton::State::Down;
        else if (state == SimpleButton::State::Up) state = SimpleButton::State::Over;
    };
    consider(mouse_);
    for (const auto& [id, finger] : fingers_) consider(finger);
    button->setState(state);
}

}  // namespace rt

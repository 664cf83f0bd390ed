#pragma once

#include <map>
#include <memory>

#include "Input.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"

namespace rt {

// Turns pointer input into mouse and touch events on the object under the
// pointer (HitTest::targetAt). Every event bubbles from that target, with
// localX/localY in the target's space.
//   mouse: MOUSE_DOWN, MOUSE_UP, MOUSE_MOVE; CLICK after MOUSE_UP when the
//          press and the release were on the same object.
//   touch: TOUCH_BEGIN, TOUCH_MOVE, TOUCH_END, each finger (touchPointID) on
//          its own; a finger that moves onto another object first gets
//          TOUCH_OUT on the old one, then TOUCH_OVER on the new one. Moves and
//          ends of a finger that never began are dropped.
// A SimpleButton shows Down while a pointer pressed on it is over it, Over
// while any pointer is over it, Up otherwise. A press of the mouse or of the
// primary finger (the first down while no other is) on an input text field
// gives that field the stage's focus before the press is dispatched; nothing
// else moves the focus.
class PointerInputRouter {
public:
    void operator()(Stage& stage, const Input& input);

private:
    struct Pointer {
        std::weak_ptr<DisplayObject> over;
        std::weak_ptr<DisplayObject> pressed;  // where it went down, while it is down
    };

    void mouseDown(const DisplayObjectPtr& target, const Point& at);
    void mouseUp(const DisplayObjectPtr& target, const Point& at);
    void mouseMove(const DisplayObjectPtr& target, const Point& at);
    void touchBegin(int id, const DisplayObjectPtr& target, const Point& at);
    void touchMove(int id, const DisplayObjectPtr& target, const Point& at);
    void touchEnd(int id, const DisplayObjectPtr& target, const Point& at);
    bool isPrimaryPress(const Input& input) const;

    // Moves a pointer and refreshes the buttons it leaves, enters or releases.
    void update(Pointer& pointer, const DisplayObjectPtr& over, const DisplayObjectPtr& pressed);
    void refreshButton(DisplayObject* object) const;

    Pointer mouse_;
    std::map<int, Pointer> fingers_;
};

}  // namespace rt

#pragma once

#include "DisplayObject.h"

namespace rt {

// A button of four state objects: up, over and down are drawn according to
// the pointer; hitTest is the area that takes the pointer. A missing over or
// down state shows the up state; a missing hit area is the up state.
class SimpleButton : public DisplayObject {
public:
    enum class State { Up, Over, Down };

    SimpleButton(DisplayObjectPtr upState = nullptr, DisplayObjectPtr overState = nullptr,
                 DisplayObjectPtr downState = nullptr, DisplayObjectPtr hitTestState = nullptr);

    const DisplayObjectPtr& hitTestState() const { return hitTestState_ ? hitTestState_ : upState_; }

    State state() const { return state_; }
    void setState(State state) { state_ = state; }
    // The object drawn now.
    const DisplayObjectPtr& currentStateObject() const;

protected:
    Rectangle contentBounds(const Matrix& toSpace) const override;

private:
    DisplayObjectPtr upState_;
    DisplayObjectPtr overState_;
    DisplayObjectPtr downState_;
    DisplayObjectPtr hitTestState_;
    State state_ = State::Up;
};

}  // namespace rt

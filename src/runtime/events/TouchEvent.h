/*
 * Declares the touch event class. It holds a type string, a touch point ID, and local and stage
 * coordinates, all set at construction and read through getters.
 */
#pragma once

#include "Event.h"

namespace rt {

// A touch point's event. Coordinates as for MouseEvent; touch events bubble.
class TouchEvent : public Event {
public:
    static constexpr std::string_view TOUCH_BEGIN = "touchBegin";
    static constexpr std::string_view TOUCH_MOVE = "touchMove";
    static constexpr std::string_view TOUCH_END = "touchEnd";
    static constexpr std::string_view TOUCH_OVER = "touchOver";
    static constexpr std::string_view TOUCH_OUT = "touchOut";

    // Bubbling defaults to on. No cancelable flag is passed on, so the base class default applies
    // and preventDefault has no effect on these events.
    TouchEvent(std::string_view type, int touchPointID, double localX, double localY, double stageX, double stageY,
               bool bubbles = true)
        : Event(type, bubbles), touchPointID_(touchPointID), localX_(localX), localY_(localY), stageX_(stageX),
          stageY_(stageY) {}

    int touchPointID() const { return touchPointID_; }
    double localX() const { return localX_; }
    double localY() const { return localY_; }
    double stageX() const { return stageX_; }
    double stageY() const { return stageY_; }

private:
    int touchPointID_;
    double localX_;
    double localY_;
    double stageX_;
    double stageY_;
};

}  // namespace rt

#pragma once

#include "Event.h"

namespace rt {

// A pointer event of the mouse. localX/localY are in the target's coordinates,
// stageX/stageY in the 800 x 480 stage's. Mouse events bubble.
class MouseEvent : public Event {
public:
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";

    MouseEvent(std::string_view type, double localX, double localY, double stageX, double stageY,
               bool bubbles = true)
        : Event(type, bubbles), localX_(localX), localY_(localY), stageX_(stageX), stageY_(stageY) {}

    double localX() const { return localX_; }
    double localY() const { return localY_; }
    double stageX() const { return stageX_; }
    double stageY() const { return stageY_; }

private:
    double localX_;
    double localY_;
    double stageX_;
    double stageY_;
};

}  // namespace rt

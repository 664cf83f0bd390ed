#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "DisplayObjectContainer.h"

namespace rt {

// The root of the display list: the 800 x 480 logical screen. The game's
// Main and anything put above it are its children.
class Stage : public DisplayObjectContainer {
public:
    static constexpr int WIDTH = 800;
    static constexpr int HEIGHT = 480;

    // Values of orientation().
    static constexpr std::string_view ORIENTATION_DEFAULT = "default";
    static constexpr std::string_view ROTATED_LEFT = "rotatedLeft";
    static constexpr std::string_view ROTATED_RIGHT = "rotatedRight";
    static constexpr std::string_view UPSIDE_DOWN = "upsideDown";

    int stageWidth() const { return WIDTH; }
    int stageHeight() const { return HEIGHT; }

    // Ticks per second; a change takes effect from the next tick.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double value);

    // Where key events go: the focused object, or the stage when none is set.
    std::shared_ptr<DisplayObject> focus() const { return focus_.lock(); }
    void setFocus(DisplayObject* object);

    const std::string& orientation() const { return orientation_; }
    void setOrientation(std::string_view value) { orientation_ = std::string(value); }

private:
    double frameRate_ = 60;
    std::weak_ptr<DisplayObject> focus_;
    std::string orientation_ = std::string(ROTATED_RIGHT);
};

}  // namespace rt

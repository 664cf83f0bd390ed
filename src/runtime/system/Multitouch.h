#pragma once

#include <string>
#include <string_view>

namespace rt {

// Whether touch input exists and how it reaches the game. Only in the
// touch-point mode do fingers give touch events; in every mode the primary
// finger also acts as the mouse.
class Multitouch {
public:
    static constexpr std::string_view GESTURE = "gesture";
    static constexpr std::string_view NONE = "none";
    static constexpr std::string_view TOUCH_POINT = "touchPoint";

    // True with --touch or when the window backend finds a touch device.
    static bool supportsTouchEvents();
    static void setSupportsTouchEvents(bool supported);

    // One of the three modes; "gesture" until set.
    static const std::string& inputMode();
    // Any other value is ignored (traced), leaving the mode as it was.
    static void setInputMode(std::string_view mode);

    // Back to no touch support and "gesture".
    static void reset();
};

}  // namespace rt

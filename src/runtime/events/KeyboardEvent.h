#pragma once

#include <cstdint>

#include "Event.h"

namespace rt {

// A key press or release, with the runtime's key codes (letters 65-90, Space 32, ...).
// Key events bubble from the focused object up to the stage.
class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    KeyboardEvent(std::string_view type, std::uint32_t keyCode, std::uint32_t charCode = 0, bool shiftKey = false,
                  bool altKey = false, bool bubbles = true, bool cancelable = false)
        : Event(type, bubbles, cancelable), keyCode_(keyCode), charCode_(charCode), shiftKey_(shiftKey),
          altKey_(altKey) {}

    std::uint32_t keyCode() const { return keyCode_; }
    std::uint32_t charCode() const { return charCode_; }
    bool shiftKey() const { return shiftKey_; }
    bool altKey() const { return altKey_; }

private:
    std::uint32_t keyCode_;
    std::uint32_t charCode_;
    bool shiftKey_;
    bool altKey_;
};

}  // namespace rt

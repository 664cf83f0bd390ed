#pragma once

#include <cstdint>

namespace game {

// A key event handed to the key table; the table reads keyCode alone.
class KeyInfo {
public:
    bool shiftKey;
    bool altKey;
    std::uint32_t keyCode;
    std::uint32_t charCode;

    KeyInfo(std::uint32_t keyCode, std::uint32_t charCode, bool shiftKey = false, bool altKey = false)
        : shiftKey(shiftKey), altKey(altKey), keyCode(keyCode), charCode(charCode) {}
};

}  // namespace game

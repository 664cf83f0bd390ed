#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "runtime/platform/Input.h"

namespace rt {

// SDL keys in the runtime's key codes: letters 65-90, digits 48-57, Space,
// Enter, Backspace, Shift, Escape, the arrows and the device's Back key. Other
// keys are not seen by the game.
class KeyCodeTable {
public:
    // 0 for a key without a code.
    static std::uint32_t keyCode(SDL_Keycode key);
    // The character the key types with these modifiers (a US layout for the
    // shifted digits), or 0 for a key that types none.
    static std::uint32_t charCode(SDL_Keycode key, Uint16 modifiers);
    // A key press or release as input; nothing for a key without a code.
    static std::optional<Input> input(const SDL_KeyboardEvent& event);
};

}  // namespace rt

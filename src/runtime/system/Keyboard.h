#pragma once

#include <cstdint>

namespace rt {

// The key codes the runtime names. Letters are their
// upper-case ASCII codes (65-90) and digits theirs (48-57).
class Keyboard {
public:
    static constexpr std::uint32_t BACKSPACE = 8;
    static constexpr std::uint32_t ENTER = 13;
    static constexpr std::uint32_t SHIFT = 16;
    static constexpr std::uint32_t ESCAPE = 27;
    static constexpr std::uint32_t SPACE = 32;
    static constexpr std::uint32_t LEFT = 37;
    static constexpr std::uint32_t UP = 38;
    static constexpr std::uint32_t RIGHT = 39;
    static constexpr std::uint32_t DOWN = 40;
    // The device's Back key.
    static constexpr std::uint32_t BACK = 16777238;
};

}  // namespace rt

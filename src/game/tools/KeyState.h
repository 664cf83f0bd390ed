#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/tools/KeyInfo.h"
#include "runtime/events/MouseEvent.h"

namespace game {

// The one table of held keys, fed by the keyboard and the touch controls with
// the same key codes and read by the player once per frame. Codes above 255
// are ignored: they are never held.
class KeyState {
public:
    static constexpr std::size_t kKeyCount = 256;

    // Held over the level's world; nothing reads it.
    bool msdown = false;

    static KeyState& ins();

    KeyState(const KeyState&) = delete;
    KeyState& operator=(const KeyState&) = delete;

    bool isDown(std::uint32_t code) const;
    // True once per press: the first read of a held key consumes the press
    // until its key-up.
    bool onceDown(std::uint32_t code);
    // A repeated key-down of a held key neither re-arms nor disarms it.
    void keydown(const KeyInfo& info);
    void keyup(const KeyInfo& info);
    void resetKey();
    // Event listeners; the event itself is not read.
    void mousedown(rt::MouseEvent& e);
    void mouseup(rt::MouseEvent& e);
    void losefocus(rt::Event& e);
    void mouseleavewindow(rt::Event& e);

private:
    KeyState();

    static bool inTable(std::uint32_t code) { return code < kKeyCount; }

    std::array<bool, kKeyCount> keysState{};
    std::array<bool, kKeyCount> keysCanDown{};
};

}  // namespace game

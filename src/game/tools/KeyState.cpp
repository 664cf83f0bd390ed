/*
 * Each key code below 256 has two flags: whether it is held, and whether the next onceDown read
 * may fire. Key-up clears the first and re-arms the second; losing focus or the mouse leaving the
 * window clears and re-arms every key, so none stays held.
 */
#include "game/tools/KeyState.h"

namespace game {

KeyState& KeyState::ins() {
    static KeyState table;
    return table;
}

KeyState::KeyState() { resetKey(); }

bool KeyState::isDown(std::uint32_t code) const { return inTable(code) && keysState[code]; }

bool KeyState::onceDown(std::uint32_t code) {
    // A key that is not held, or whose press was already read, gives false and leaves both flags
    // as they are.
    if (!isDown(code) || !keysCanDown[code]) return false;
    keysCanDown[code] = false;
    return true;
}

void KeyState::keydown(const KeyInfo& info) {
    if (!inTable(info.keyCode)) return;
    keysState[info.keyCode] = true;
}

void KeyState::keyup(const KeyInfo& info) {
    if (!inTable(info.keyCode)) return;
    keysState[info.keyCode] = false;
    keysCanDown[info.keyCode] = true;
}

void KeyState::resetKey() {
    msdown = false;
    keysState.fill(false);
    keysCanDown.fill(true);
}

void KeyState::mousedown(rt::MouseEvent&) { msdown = true; }

void KeyState::mouseup(rt::MouseEvent&) { msdown = false; }

void KeyState::losefocus(rt::Event&) { resetKey(); }

void KeyState::mouseleavewindow(rt::Event&) { resetKey(); }

}  // namespace game

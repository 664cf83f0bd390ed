/*
 * Converts SDL keyboard events into the runtime's Input. keyCode picks a code that does not depend
 * on the modifiers, and charCode picks the character typed under shift and caps lock. input joins
 * them with the shift and alt flags, dropping any key that keyCode maps to 0.
 */
#include "KeyCodeTable.h"

#include "runtime/system/Keyboard.h"

namespace rt {

namespace {

bool isLetter(SDL_Keycode key) { return key >= SDLK_a && key <= SDLK_z; }
bool isDigit(SDL_Keycode key) { return key >= SDLK_0 && key <= SDLK_9; }

}  // namespace

std::uint32_t KeyCodeTable::keyCode(SDL_Keycode key) {
    // Letters give their uppercase code whatever the modifiers: SDLK_q is 16 past SDLK_a, so it
    // gives 65 + 16 = 81, 'Q'.
    if (isLetter(key)) return static_cast<std::uint32_t>(key - SDLK_a + 'A');
    // SDL codes for the digit keys are their ASCII characters, 48-57, which are already the
    // runtime's codes.
    if (isDigit(key)) return static_cast<std::uint32_t>(key);
    switch (key) {
        case SDLK_SPACE: return Keyboard::SPACE;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Keyboard::ENTER;
        case SDLK_BACKSPACE: return Keyboard::BACKSPACE;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Keyboard::SHIFT;
        case SDLK_ESCAPE: return Keyboard::ESCAPE;
        case SDLK_LEFT: return Keyboard::LEFT;
        case SDLK_UP: return Keyboard::UP;
        case SDLK_RIGHT: return Keyboard::RIGHT;
        case SDLK_DOWN: return Keyboard::DOWN;
        case SDLK_AC_BACK: return Keyboard::BACK;
        default: return 0;
    }
}

std::uint32_t KeyCodeTable::charCode(SDL_Keycode key, Uint16 modifiers) {
    bool shift = (modifiers & KMOD_SHIFT) != 0;
    if (isLetter(key)) {
        // Shift and caps lock cancel each other: with both active, SDLK_a types 'a'.
        bool upper = shift != ((modifiers & KMOD_CAPS) != 0);
        return static_cast<std::uint32_t>(key - SDLK_a + (upper ? 'A' : 'a'));
    }
    if (isDigit(key)) {
        static constexpr char kShiftedDigits[] = ")!@#$%^&*(";
        // Indexed by the digit: shift with SDLK_2 gives index 2, which is '@'.
        return shift ? static_cast<unsigned char>(kShiftedDigits[key - SDLK_0]) : static_cast<std::uint32_t>(key);
    }
    switch (key) {
        case SDLK_SPACE: return ' ';
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return '\r';
        case SDLK_BACKSPACE: return '\b';
        case SDLK_ESCAPE: return 0x1B;
        default: return 0;
    }
}

std::optional<Input> KeyCodeTable::input(const SDL_KeyboardEvent& event) {
    std::uint32_t code = keyCode(event.keysym.sym);
    // Unmapped keys never become input, so the game gets no event for them.
    if (code == 0) return std::nullopt;
    Uint16 modifiers = event.keysym.mod;
    Input::Kind kind = event.type == SDL_KEYDOWN ? Input::Kind::KeyDown : Input::Kind::KeyUp;
    return Input::key(kind, code, charCode(event.keysym.sym, modifiers), (modifiers & KMOD_SHIFT) != 0,
                      (modifiers & KMOD_ALT) != 0);
}

}  // namespace rt

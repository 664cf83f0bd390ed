/*
 * Checks that KeyCodeTable turns SDL keycodes into the game's key codes and characters, and that
 * input() wraps a keyboard event into an Input with its kind, both codes and the modifier flags.
 * The first test runs a table of key and modifier cases through keyCode and charCode. The second
 * builds one event and changes its type, modifiers and key in place between checks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "runtime/platform/sdl/KeyCodeTable.h"
#include "runtime/system/Keyboard.h"

namespace {

using rt::Input;
using rt::KeyCodeTable;

// One row of the table: the SDL key, the modifier mask given only to charCode, and the expected
// key code and character.
struct KeyCase {
    SDL_Keycode key;
    Uint16 modifiers;
    std::uint32_t keyCode;
    std::uint32_t charCode;
};

// Letters give their upper-case ASCII code as key code (a → 65). Shift or caps lock makes the
// character upper case, and both together cancel out. Alt leaves it alone, and shifted 1 gives
// '!'. Both backspace rows call keyCode with the same key, so Keyboard::BACKSPACE must be 8.
// Arrows (37–40) and the shift keys give character 0.
TEST(KeyCodeTableTest, MapsTheGamesKeysToPlatformCodesAndCharacters) {
    const std::vector<KeyCase> cases = {
        {SDLK_a, KMOD_NONE, 65, 'a'},
        {SDLK_j, KMOD_NONE, 74, 'j'},
        {SDLK_z, KMOD_LSHIFT, 90, 'Z'},
        {SDLK_k, KMOD_CAPS, 75, 'K'},
        {SDLK_k, KMOD_CAPS | KMOD_RSHIFT, 75, 'k'},
        {SDLK_w, KMOD_LALT, 87, 'w'},
        {SDLK_0, KMOD_NONE, 48, '0'},
        {SDLK_9, KMOD_NONE, 57, '9'},
        {SDLK_1, KMOD_LSHIFT, 49, '!'},
        {SDLK_SPACE, KMOD_NONE, rt::Keyboard::SPACE, ' '},
        {SDLK_RETURN, KMOD_NONE, rt::Keyboard::ENTER, 13},
        {SDLK_KP_ENTER, KMOD_NONE, rt::Keyboard::ENTER, 13},
        {SDLK_BACKSPACE, KMOD_NONE, rt::Keyboard::BACKSPACE, 8},
        {SDLK_BACKSPACE, KMOD_LSHIFT, 8, 8},
        {SDLK_LSHIFT, KMOD_LSHIFT, rt::Keyboard::SHIFT, 0},
        {SDLK_RSHIFT, KMOD_NONE, rt::Keyboard::SHIFT, 0},
        {SDLK_ESCAPE, KMOD_NONE, rt::Keyboard::ESCAPE, 27},
        {SDLK_LEFT, KMOD_NONE, 37, 0},
        {SDLK_UP, KMOD_NONE, 38, 0},
        {SDLK_RIGHT, KMOD_LSHIFT, 39, 0},
        {SDLK_DOWN, KMOD_NONE, 40, 0},
        {SDLK_AC_BACK, KMOD_NONE, 16777238, 0},
    };
    for (const KeyCase& c : cases) {
        // Each failure is labelled with the key's name.
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        EXPECT_EQ(KeyCodeTable::keyCode(c.key), c.keyCode);
        EXPECT_EQ(KeyCodeTable::charCode(c.key, c.modifiers), c.charCode);
    }
    // The back key's code in the table is the same value as Keyboard::BACK.
    EXPECT_EQ(rt::Keyboard::BACK, 16777238u);
}

TEST(KeyCodeTableTest, KeyEventsCarryTheModifiersAndUnmappedKeysGiveNothing) {
    SDL_KeyboardEvent event{};
    event.type = SDL_KEYDOWN;
    event.keysym.sym = SDLK_d;
    // Shift plus right alt: the character becomes 'D' and both flags are set.
    event.keysym.mod = KMOD_LSHIFT | KMOD_RALT;
    auto down = KeyCodeTable::input(event);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, Input::Kind::KeyDown);
    EXPECT_EQ(down->keyCode, 68u);
    EXPECT_EQ(down->charCode, static_cast<std::uint32_t>('D'));
    EXPECT_TRUE(down->shiftKey);
    EXPECT_TRUE(down->altKey);

    // The same event with only its type and modifiers changed: the key stays and both flags clear.
    event.type = SDL_KEYUP;
    event.keysym.mod = KMOD_NONE;
    auto up = KeyCodeTable::input(event);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, Input::Kind::KeyUp);
    EXPECT_FALSE(up->shiftKey);
    EXPECT_FALSE(up->altKey);

    // These keys have no mapping, so input() gives an empty result that tests false.
    for (SDL_Keycode unmapped : {SDLK_F1, SDLK_TAB, SDLK_LCTRL, SDLK_KP_5}) {
        event.keysym.sym = unmapped;
        EXPECT_FALSE(KeyCodeTable::input(event)) << SDL_GetKeyName(unmapped);
    }
}

}  // namespace

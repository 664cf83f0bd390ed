/*
 * Checks how TextField::typeKey edits an input field from a key code and a character code.
 * Printable code points are appended as UTF-8, and backspace removes one whole UTF-8 character, or
 * one byte of an incomplete sequence. Control characters, keys without a character, surrogates and
 * values past U+10FFFF leave the text unchanged. A field left at its default type ignores every
 * key.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "runtime/display/TextField.h"
#include "runtime/system/Keyboard.h"

namespace {

using rt::Keyboard;
using rt::TextField;

// One typing case: the text before, the key and character codes passed to typeKey, and the
// expected text after.
struct Typed {
    const char* before;
    std::uint32_t keyCode;
    std::uint32_t charCode;
    const char* after;
};

TEST(TextFieldTest, AnInputFieldAppendsPrintableCharactersAndBackspaceRemovesTheLastCharacter) {
    // The character code decides what is inserted: key 'A' with char 'a' types "a", and key 0 with
    // any valid code point still types it. The backspace key deletes even when its char code is 0.
    const Typed cases[] = {
        {"", '7', '7', "7"},
        {"1", 'A', 'a', "1a"},
        {"1", 'A', 'A', "1A"},
        {"1", '1', '!', "1!"},
        {"1", Keyboard::SPACE, ' ', "1 "},
        {"a", 0, 0xE9, "a\xC3\xA9"},                    // é
        {"", 0, 0x4F60, "\xE4\xBD\xA0"},                 // 你
        {"", 0, 0x1F600, "\xF0\x9F\x98\x80"},
        {"12", Keyboard::BACKSPACE, '\b', "1"},
        {"a\xC3\xA9", Keyboard::BACKSPACE, '\b', "a"},
        {"x\xF0\x9F\x98\x80", Keyboard::BACKSPACE, 0, "x"},
        {"a\xE2\x88", Keyboard::BACKSPACE, '\b', "a\xE2"},  // a broken tail goes a byte at a time
        {"", Keyboard::BACKSPACE, '\b', ""},
        {"1", Keyboard::ENTER, '\r', "1"},
        {"1", Keyboard::ESCAPE, 0x1B, "1"},
        {"1", 0, 0x7F, "1"},
        {"1", 0, 0x85, "1"},
        {"1", Keyboard::LEFT, 0, "1"},
        {"1", Keyboard::SHIFT, 0, "1"},
        {"1", 0, 0xD800, "1"},
        {"1", 0, 0x110000, "1"},
        {"1", 0, 0xFFFFFFFF, "1"},
    };
    for (const Typed& c : cases) {
        // SCOPED_TRACE tags each failure with its case, since otherwise the loop would not show
        // which entry failed.
        SCOPED_TRACE(std::string("\"") + c.before + "\" key " + std::to_string(c.keyCode) + " char " +
                     std::to_string(c.charCode));
        TextField field;
        field.setType(TextField::Type::Input);
        field.setText(c.before);
        field.typeKey(c.keyCode, c.charCode);
        EXPECT_EQ(field.text(), c.after);
    }
}

TEST(TextFieldTest, ADynamicFieldIgnoresEveryKey) {
    TextField field;
    field.setText("12");
    field.typeKey('3', '3');
    field.typeKey(Keyboard::BACKSPACE, '\b');
    EXPECT_EQ(field.text(), "12");
}

}  // namespace

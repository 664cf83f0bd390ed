/*
 * Implements a text field's box sizing and key editing. Width and height writes become box sizes
 * divided by the current scale's magnitude, and box sizes are clamped at zero. Typed keys change
 * the UTF-8 text only in an input field.
 */
#include "TextField.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Utf8.h"
#include "runtime/system/Keyboard.h"

namespace rt {

namespace {

// Control characters (C0, DEL, C1), surrogates and values past Unicode type nothing.
bool isPrintable(std::uint32_t charCode) {
    // 0x7F up to 0x9F covers DEL and the C1 block; tab, newline and carriage return are below
    // 0x20, so they type nothing too.
    const bool control = charCode < 0x20 || (charCode >= 0x7F && charCode < 0xA0);
    const bool surrogate = charCode >= 0xD800 && charCode <= 0xDFFF;
    return !control && !surrogate && charCode <= 0x10FFFF;
}

}  // namespace

void TextField::setBoxSize(double width, double height) {
    boxWidth_ = std::max(width, 0.0);
    boxHeight_ = std::max(height, 0.0);
}

void TextField::setWidth(double value) {
    // Example: scaleX -2 and value 50 give a box width of 25. A zero scale makes the write do
    // nothing rather than divide by zero.
    if (scaleX() != 0) setBoxSize(value / std::fabs(scaleX()), boxHeight_);
}

void TextField::setHeight(double value) {
    if (scaleY() != 0) setBoxSize(boxWidth_, value / std::fabs(scaleY()));
}

void TextField::typeKey(std::uint32_t keyCode, std::uint32_t charCode) {
    if (type_ != Type::Input) return;
    if (keyCode == Keyboard::BACKSPACE) {
        // Truncating at the byte where the last character starts drops every byte of a multibyte
        // character at once.
        text_.resize(Utf8::lastCharacterStart(text_));
    } else if (isPrintable(charCode)) {
        text_ += Utf8::encode(charCode);
    }
}

Rectangle TextField::contentBounds(const Matrix& toSpace) const {
    return boundsOf(Rectangle(0, 0, boxWidth_, boxHeight_), toSpace);
}

}  // namespace rt

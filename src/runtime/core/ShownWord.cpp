#include "ShownWord.h"

#include <cstdio>

namespace rt {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length a lead byte announces, 0 for a byte that leads no character.
std::size_t announcedLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The length of the well-formed UTF-8 character that starts the text, or 0:
// no overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t characterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = announcedLength(lead);
    if (length <= 1) return length;
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!isContinuation(static_cast<unsigned char>(text[i]))) return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    if (lead == 0xE0 && second < 0xA0) return 0;  // overlong
    if (lead == 0xED && second > 0x9F) return 0;  // surrogate
    if (lead == 0xF0 && second < 0x90) return 0;  // overlong
    if (lead == 0xF4 && second > 0x8F) return 0;  // past U+10FFFF
    return length;
}

// C0 controls, DEL, and the C1 controls U+0080 to U+009F (C2 80 to C2 9F).
bool isControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
    return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

void appendEscaped(std::string& out, std::string_view bytes) {
    for (unsigned char c : bytes) {
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02X", c);
        out += escape;
    }
}

}  // namespace

std::string shownWord(std::string_view word) {
    std::string out;
    std::size_t at = 0;
    while (at < word.size()) {
        const std::string_view rest = word.substr(at);
        const std::size_t length = characterLength(rest);
        const std::size_t taken = length == 0 ? 1 : length;
        if (at + taken > kShownWordBytes) break;
        const std::string_view character = rest.substr(0, taken);
        if (length == 0 || isControl(character)) appendEscaped(out, character);
        else out += character;
        at += taken;
    }
    if (at < word.size()) out += "... (" + std::to_string(word.size()) + " bytes)";
    return out;
}

}  // namespace rt

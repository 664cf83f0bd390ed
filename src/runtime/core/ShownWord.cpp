#include "ShownWord.h"

#include <cstdio>

#include "Utf8.h"

namespace rt {

namespace {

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
        const std::size_t length = Utf8::characterLength(rest);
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

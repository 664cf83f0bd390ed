#include "ShownWord.h"

#include <cstdio>

#include "Utf8.h"

namespace rt {

namespace {

// A long path keeps this much of its start; the rest of the room goes to its end.
constexpr std::size_t kPathHeadBytes = kShownWordBytes / 4;

// C0 controls, DEL, and the C1 controls U+0080 to U+009F (C2 80 to C2 9F).
bool isControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
    return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

bool blursTheQuote(std::string_view character) { return character == "\"" || character == "\\"; }

void appendEscaped(std::string& out, std::string_view bytes) {
    for (unsigned char c : bytes) {
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02X", c);
        out += escape;
    }
}

// The bytes of the character at the start of `text`; a byte that starts no
// UTF-8 character stands alone.
std::size_t characterBytes(std::string_view text) {
    const std::size_t length = Utf8::characterLength(text);
    return length == 0 ? 1 : length;
}

void appendShown(std::string& out, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8::characterLength(text.substr(at));
        const std::string_view character = text.substr(at, length == 0 ? 1 : length);
        if (length == 0 || isControl(character) || blursTheQuote(character)) appendEscaped(out, character);
        else out += character;
        at += character.size();
    }
}

// The longest start of `text` of at most `bytes` bytes that ends between characters.
std::string_view headOf(std::string_view text, std::size_t bytes) {
    std::size_t at = 0;
    for (std::size_t next; at < text.size() && (next = at + characterBytes(text.substr(at))) <= bytes;) at = next;
    return text.substr(0, at);
}

// The end of `text` of at most `bytes` bytes that starts between characters
// (a UTF-8 character has at most three continuation bytes).
std::string_view tailOf(std::string_view text, std::size_t bytes) {
    std::size_t at = text.size() - bytes;
    for (int skipped = 0; skipped < 3 && at < text.size() && Utf8::isContinuation(text[at]); ++skipped) ++at;
    return text.substr(at);
}

std::string quoted(std::string_view head, std::string_view tail, std::size_t wholeBytes) {
    std::string out = "\"";
    appendShown(out, head);
    if (head.size() + tail.size() < wholeBytes) out += "...";
    appendShown(out, tail);
    out += '"';
    if (head.size() + tail.size() < wholeBytes) out += " (" + std::to_string(wholeBytes) + " bytes)";
    return out;
}

}  // namespace

std::string shownWord(std::string_view word) { return quoted(headOf(word, kShownWordBytes), {}, word.size()); }

std::string shownPath(std::string_view path) {
    if (path.size() <= kShownWordBytes) return quoted(path, {}, path.size());
    return quoted(headOf(path, kPathHeadBytes), tailOf(path, kShownWordBytes - kPathHeadBytes), path.size());
}

}  // namespace rt

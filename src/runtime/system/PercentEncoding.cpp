/*
 * Writes every byte the caller's predicate refuses as %XX in upper-case hex. Decoding reverses
 * this strictly and gives nothing on a short or non-hex escape, or on a refused byte left
 * unescaped.
 */
#include "PercentEncoding.h"

namespace rt {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string percentEncode(std::string_view text, bool (*keep)(unsigned char)) {
    static const char kHexDigits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (keep(c)) {
            out += static_cast<char>(c);
            continue;
        }
        out += '%';
        // The high nibble comes first: byte 0x2F becomes "%2F".
        out += kHexDigits[c >> 4];
        out += kHexDigits[c & 0xF];
    }
    return out;
}

std::optional<std::string> percentDecode(std::string_view text, bool (*keep)(unsigned char)) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            if (!keep(static_cast<unsigned char>(text[i]))) return std::nullopt;
            out += text[i];
            continue;
        }
        // Two characters must follow the '%': "%4" at the end of the text fails.
        if (i + 2 >= text.size()) return std::nullopt;
        // Lower-case hex digits are accepted here even though encoding writes upper case.
        int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // The decoded byte is not checked against keep, so "%41" decodes to "A".
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

}  // namespace rt

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

class Utf8 {
public:
    // Code points of a UTF-8 string; a malformed sequence becomes U+FFFD.
    static std::u32string decode(std::string_view text);
    // The bytes of one code point; a surrogate or a value past U+10FFFF becomes U+FFFD.
    static std::string encode(char32_t codePoint);
    // Where the last character begins; 0 for an empty text. A byte that ends
    // no well-formed sequence is a character of its own.
    static std::size_t lastCharacterStart(std::string_view text);
    // The length of the well-formed character that starts the text, or 0: no
    // overlong forms, no surrogates, nothing past U+10FFFF, nothing cut short.
    static std::size_t characterLength(std::string_view text);
    // A byte that goes on a character begun before it (10xxxxxx).
    static bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
};

}  // namespace rt

#include "Utf8.h"

namespace rt {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length a lead byte announces, 0 for a byte that leads no character.
std::size_t announcedLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// How many bytes a malformed sequence at the start of the text spans, to
// become one U+FFFD: the lead and the continuations its bit pattern asks for,
// up to the first missing one; the lead alone when the text ends first.
std::size_t malformedLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if ((lead & 0xE0) == 0xC0) length = 2;
    if ((lead & 0xF0) == 0xE0) length = 3;
    if ((lead & 0xF8) == 0xF0) length = 4;
    if (length == 0 || length > text.size()) return 1;
    std::size_t k = 1;
    while (k < length && Utf8::isContinuation(text[k])) ++k;
    return k;
}

// The code point of a well-formed character.
char32_t codePointOf(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead;
    char32_t cp = lead & (0x7F >> character.size());
    for (std::size_t k = 1; k < character.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(character[k]) & 0x3F);
    return cp;
}

bool isEncodable(char32_t cp) { return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

}  // namespace

std::size_t Utf8::characterLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = announcedLength(lead);
    if (length <= 1) return length;
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!isContinuation(text[i])) return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    if (lead == 0xE0 && second < 0xA0) return 0;  // overlong
    if (lead == 0xED && second > 0x9F) return 0;  // surrogate
    if (lead == 0xF0 && second < 0x90) return 0;  // overlong
    if (lead == 0xF4 && second > 0x8F) return 0;  // past U+10FFFF
    return length;
}

std::u32string Utf8::decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        const std::size_t length = characterLength(rest);
        if (length == 0) {
            out.push_back(kReplacement);
            i += malformedLength(rest);
            continue;
        }
        out.push_back(codePointOf(rest.substr(0, length)));
        i += length;
    }
    return out;
}

std::string Utf8::encode(char32_t codePoint) {
    char32_t cp = isEncodable(codePoint) ? codePoint : kReplacement;
    auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (cp < 0x80) return {byte(cp)};
    if (cp < 0x800) return {byte(0xC0 | (cp >> 6)), byte(0x80 | (cp & 0x3F))};
    if (cp < 0x10000) return {byte(0xE0 | (cp >> 12)), byte(0x80 | ((cp >> 6) & 0x3F)), byte(0x80 | (cp & 0x3F))};
    return {byte(0xF0 | (cp >> 18)), byte(0x80 | ((cp >> 12) & 0x3F)), byte(0x80 | ((cp >> 6) & 0x3F)),
            byte(0x80 | (cp & 0x3F))};
}

std::size_t Utf8::lastCharacterStart(std::string_view text) {
    if (text.empty()) return 0;
    const std::size_t last = text.size() - 1;
    // A sequence is at most four bytes long, so its lead is at most three back.
    std::size_t start = last;
    while (start > 0 && last - start < 3 && isContinuation(text[start])) --start;
    return characterLength(text.substr(start)) == last + 1 - start ? start : last;
}

}  // namespace rt

#include "Utf8.h"

namespace rt {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the sequence a lead byte starts, 0 when it starts none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

char32_t smallestOfLength(std::size_t length) {
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return kSmallest[length];
}

bool isEncodable(char32_t cp) { return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

}  // namespace

std::u32string Utf8::decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = sequenceLength(lead);
        if (length == 0 || i + length > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t cp = length == 1 ? lead : (lead & (0x7F >> length));
        std::size_t k = 1;
        for (; k < length && isContinuation(static_cast<unsigned char>(text[i + k])); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        bool valid = k == length && cp >= smallestOfLength(length) && isEncodable(cp);
        out.push_back(valid ? cp : kReplacement);
        i += k;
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
    while (start > 0 && last - start < 3 && isContinuation(static_cast<unsigned char>(text[start]))) --start;
    const std::string_view tail = text.substr(start);
    if (sequenceLength(static_cast<unsigned char>(tail[0])) != tail.size()) return last;
    // Overlong forms and surrogates do not survive the round trip.
    const std::u32string decoded = decode(tail);
    return decoded.size() == 1 && encode(decoded[0]) == tail ? start : last;
}

}  // namespace rt

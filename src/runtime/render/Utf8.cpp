/*
 * Decodes UTF-8 into code points. The lead byte gives the sequence length, continuation bytes add
 * six bits each, and the result is checked for overlong forms, the range limit and surrogates.
 * Every malformed sequence becomes U+FFFD.
 */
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
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return smallest[length];
}

}  // namespace

std::u32string Utf8::decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = sequenceLength(lead);
        // A byte that starts no sequence, or one whose sequence would run past the end, becomes
        // one replacement and advances a single byte.
        if (length == 0 || i + length > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: for length 2, 0x7F >> 2 = 0x1F.
        char32_t cp = length == 1 ? lead : (lead & (0x7F >> length));
        std::size_t k = 1;
        for (; k < length && isContinuation(static_cast<unsigned char>(text[i + k])); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // Overlong forms fail the smallest check: C0 80 decodes to 0, which is below 0x80.
        bool valid = k == length && cp >= smallestOfLength(length) && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        out.push_back(valid ? cp : kReplacement);
        // A sequence cut short by a non-continuation byte skips only the bytes read, so that byte
        // is decoded next.
        i += k;
    }
    return out;
}

}  // namespace rt

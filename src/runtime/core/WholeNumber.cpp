/*
 * Reads a string of decimal digits as an unsigned 64-bit value; the leading-digit check rejects
 * signs and spaces, and the end check rejects trailing text.
 */
#include "WholeNumber.h"

#include <charconv>

namespace rt {

std::optional<std::uint64_t> parseWholeNumber(std::string_view text) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace rt

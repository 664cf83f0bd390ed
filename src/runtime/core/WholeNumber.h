#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rt {

// A count or a seed as typed: decimal digits only, no sign, fraction or
// exponent, so every value up to 2^64 - 1 is read exactly and nothing out of
// range is rounded into it. Nothing for any other text.
std::optional<std::uint64_t> parseWholeNumber(std::string_view text);

}  // namespace rt

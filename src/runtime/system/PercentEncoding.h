#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Percent-encoding for the local store: every byte that `keep` refuses is
// written as %XX (upper-case hex).
std::string percentEncode(std::string_view text, bool (*keep)(unsigned char));
// The text back, or nothing when a % is not followed by two hex digits or a
// byte that `keep` refuses stands unencoded.
std::optional<std::string> percentDecode(std::string_view text, bool (*keep)(unsigned char));

}  // namespace rt

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The number conversions the game relies on, in one place. Doubles follow
// IEEE arithmetic throughout; these conversions never hit C++ undefined
// behaviour.
namespace rt {

// Truncates toward zero and wraps modulo 2^32; NaN and infinities give 0.
std::int32_t toInt(double value);
std::uint32_t toUint(double value);

// Text to number: white space around it allowed, "" gives 0, "0x" hex accepted,
// "Infinity" with an optional sign accepted, anything else gives NaN.
double parseNumber(std::string_view text);

// Shortest decimal form that reads back as the same double: "3000", "0.1",
// "-2.5", "1e+21", "NaN", "Infinity". Negative zero prints as "0".
std::string numberToString(double value);
std::string intToString(std::int64_t value);

// Rounds to the nearest integer, halves toward +infinity (-10.5 gives -10).
double mathRound(double value);

}  // namespace rt

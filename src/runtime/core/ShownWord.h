#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// How much of a word from outside (an option, a script, a content file) a
// message quotes: enough to recognise it, never a whole file's worth.
constexpr std::size_t kShownWordBytes = 200;

// A word from outside as a message can show it: control characters (a NUL
// would end the printed message, an escape would drive the terminal) and
// bytes that are not UTF-8 are written as \xNN; a word longer than
// kShownWordBytes is cut at a character boundary and ends in
// "... (N bytes)".
std::string shownWord(std::string_view word);

}  // namespace rt

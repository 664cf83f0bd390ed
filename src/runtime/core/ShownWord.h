#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// How much of a word from outside (an option, a setting, a script, a content
// or save file) a message quotes: enough to recognise it, never a whole
// file's worth.
constexpr std::size_t kShownWordBytes = 200;

// A word from outside as a message shows it, in double quotes: control
// characters (a NUL would end the printed message, a newline would forge a
// line of its own, an escape would drive the terminal), bytes that are not
// UTF-8, and the quote and backslash (which would blur where the word ends)
// are written as \xNN. A word longer than kShownWordBytes is cut at a
// character boundary, and its length follows the quote: "abc..." (5000 bytes).
std::string shownWord(std::string_view word);
// A path as shownWord shows a word, but a long one is cut in the middle, so
// its end, with the file name, is shown: "/home/a...b/map1_0_0.png" (900 bytes).
std::string shownPath(std::string_view path);

}  // namespace rt

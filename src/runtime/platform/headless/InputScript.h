#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/platform/Input.h"

namespace rt {

class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Timed input for headless runs, one event a line ('#' starts a comment):
//   <tick> key down <keyCode> [charCode] [shift] [alt]
//   <tick> key up <keyCode>
//   <tick> mouse down|up|move <x> <y>
//   <tick> touch begin|move|end <id> <x> <y>
//   <tick> activate | deactivate
// Ticks count from 0; positions are stage coordinates. A bad line is an
// InputScriptError naming the file and the line.
class InputScript {
public:
    struct Entry {
        std::uint64_t tick;
        Input input;
    };

    static std::vector<Entry> load(const std::string& path);
    static std::vector<Entry> parse(std::string_view text, const std::string& sourceName);
};

}  // namespace rt

#pragma once

#include <string>
#include <string_view>

namespace rt {

class Utf8 {
public:
    // Code points of a UTF-8 string; a malformed sequence becomes U+FFFD.
    static std::u32string decode(std::string_view text);
};

}  // namespace rt

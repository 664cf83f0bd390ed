#pragma once

#include <stdexcept>
#include <string>

#include "runtime/core/ShownWord.h"

namespace rt {

// A sound file that cannot be used: missing, unreadable or malformed.
// what() reads "<file>": <reason>, the file shown as shownPath shows it.
class SoundFileError : public std::runtime_error {
public:
    SoundFileError(const std::string& file, const std::string& reason)
        : std::runtime_error(shownPath(file) + ": " + reason), file_(file), reason_(reason) {}

    const std::string& file() const { return file_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    std::string reason_;
};

}  // namespace rt

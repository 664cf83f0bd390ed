#pragma once

#include <string>

#include "runtime/display/Stage.h"

namespace rt {

// The stage as the screen shows it, written to a PNG file (800 x 480, opaque).
class Screenshot {
public:
    // Throws PngError naming the file when it cannot be written.
    static void write(const Stage& stage, const std::string& path);
};

}  // namespace rt

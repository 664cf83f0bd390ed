#pragma once

#include <functional>
#include <string>

#include "BitmapData.h"

namespace rt {

// The replaceable image decoder: turns an image file into BitmapData. PNG
// (regular files only) is in place from the start; tests may install another.
class ImageDecoder {
public:
    // Answers the pixels, or throws std::runtime_error saying why it cannot.
    using Function = std::function<BitmapDataPtr(const std::string& path)>;

    // Installs a decoder and answers the previous one.
    static Function install(Function decoder);
    // Throws std::runtime_error naming the path and the reason on any failure.
    static BitmapDataPtr decode(const std::string& path);
};

}  // namespace rt

#pragma once

#include <stdexcept>
#include <string>

#include "BitmapData.h"

namespace rt {

// Why a PNG could not be read or written; the message names the file.
class PngError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// PNG files to and from bitmaps. Failures throw PngError; nothing is
// returned half made.
class PngCodec {
public:
    // A new transparent bitmap holding the image, with the values the file
    // stores (no gamma applied). A file that is not a PNG, whatever its name,
    // and an image whose header declares more pixels than any the game shows
    // are refused before they are decoded; image data beyond what the header
    // declares is refused too, not inflated. Running out of memory is
    // reported as this file's failure.
    static BitmapDataPtr read(const std::string& path);
    // Straight ARGB as stored by the bitmap: an opaque bitmap writes full alpha.
    static void write(const BitmapData& bitmap, const std::string& path);
};

}  // namespace rt

#pragma once

#include <filesystem>
#include <vector>

#include "image/FrameSet.h"

namespace contentgen {

// Writes frame sets as one file of the symbol library.
class LibraryFile {
public:
    // Throws std::runtime_error naming the file when it cannot be written.
    static void write(const std::filesystem::path& file, const std::vector<FrameSet>& sets);
};

}  // namespace contentgen

#pragma once

#include <cstdint>

#include "IntRect.h"

namespace rt {

// Where a primitive writes: premultiplied ARGB rows and the pixels it may touch.
// Fetched from the target bitmap at each draw, never kept across draws.
struct Surface {
    std::uint32_t* pixels = nullptr;
    int stride = 0;  // pixels per row
    IntRect clip;

    std::uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
};

}  // namespace rt

#include "Compositor.h"

#include <algorithm>
#include <cstring>

namespace rt {

namespace {

int opaqueRunLength(const std::uint32_t* src, int n) {
    int i = 0;
    while (i < n && src[i] >= 0xFF000000u) ++i;
    return i;
}

}  // namespace

void Compositor::fillSolid(std::uint32_t* dst, int n, std::uint32_t color) {
    std::uint32_t alpha = color >> 24;
    if (alpha == 0xFF) {
        std::fill_n(dst, n, color);
        return;
    }
    if (alpha == 0) return;
    for (int i = 0; i < n; ++i) dst[i] = over(color, dst[i]);
}

void Compositor::blendRow(std::uint32_t* dst, const std::uint32_t* src, int n) {
    int i = 0;
    while (i < n) {
        // Opaque runs are copied whole: most sprite and tile pixels are opaque.
        int run = opaqueRunLength(src + i, n - i);
        if (run > 0) {
            std::memcpy(dst + i, src + i, static_cast<std::size_t>(run) * sizeof(std::uint32_t));
            i += run;
            continue;
        }
        if (src[i] != 0) dst[i] = over(src[i], dst[i]);
        ++i;
    }
}

void Compositor::blendRowMirrored(std::uint32_t* dst, const std::uint32_t* src, int n) {
    for (int i = 0; i < n; ++i) blend(dst[i], *(src - i));
}

}  // namespace rt

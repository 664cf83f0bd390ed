#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/render/IntRect.h"

namespace render_test {

// A transparent bitmap holding straight ARGB pixels, row by row.
inline std::shared_ptr<rt::BitmapData> bitmapOf(int width, int height, std::initializer_list<std::uint32_t> argb) {
    auto bitmap = std::make_shared<rt::BitmapData>(width, height, true, 0);
    int i = 0;
    for (std::uint32_t pixel : argb) {
        bitmap->setPixel32(i % width, i / width, pixel);
        ++i;
    }
    return bitmap;
}

// Every pixel as straight ARGB, row by row.
inline std::vector<std::uint32_t> pixelsOf(const rt::BitmapData& bitmap) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) out.push_back(bitmap.getPixel32(x, y));
    return out;
}

// The smallest block holding every pixel that differs from `background`.
inline rt::IntRect inkBounds(const rt::BitmapData& bitmap, std::uint32_t background = 0) {
    rt::IntRect ink{bitmap.width(), bitmap.height(), 0, 0};
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.getPixel32(x, y) == background) continue;
            ink = rt::IntRect{std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                              std::max(ink.bottom, y + 1)};
        }
    return ink;
}

}  // namespace render_test

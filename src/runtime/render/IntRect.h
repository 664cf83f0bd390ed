#pragma once

#include <algorithm>

#include "runtime/geom/Rectangle.h"

namespace rt {

// A block of whole pixels: columns [left, right), rows [top, bottom).
struct IntRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // The pixels whose centres lie inside `area`: column i is in when
    // left <= i + 0.5 < right. Whole-pixel areas map exactly; non-finite
    // areas are empty.
    static IntRect covering(const Rectangle& area);

    bool isEmpty() const { return right <= left || bottom <= top; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    IntRect intersect(const IntRect& other) const {
        return IntRect{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                       std::min(bottom, other.bottom)};
    }
    bool operator==(const IntRect&) const = default;
};

}  // namespace rt

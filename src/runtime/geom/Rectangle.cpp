/*
 * Builds the union of two rectangles, skipping any side whose width or height is zero or negative.
 */
#include "Rectangle.h"

#include <algorithm>

namespace rt {

Rectangle Rectangle::unionWith(const Rectangle& other) const {
    // When both are empty, the result is this rectangle unchanged.
    if (other.isEmpty()) return *this;
    if (isEmpty()) return other;
    double l = std::min(x, other.x);
    double t = std::min(y, other.y);
    double r = std::max(right(), other.right());
    double b = std::max(bottom(), other.bottom());
    return Rectangle(l, t, r - l, b - t);
}

}  // namespace rt

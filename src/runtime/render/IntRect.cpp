#include "IntRect.h"

#include <cmath>

namespace rt {

namespace {

// First pixel whose centre is at or right of `edge`, kept in a range where
// int conversion is defined; far-away edges are off every bitmap anyway.
int firstCentreFrom(double edge) {
    constexpr double kLimit = 1 << 30;
    return static_cast<int>(std::ceil(std::clamp(edge, -kLimit, kLimit) - 0.5));
}

}  // namespace

IntRect IntRect::covering(const Rectangle& area) {
    if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) ||
        !std::isfinite(area.height) || area.isEmpty())
        return IntRect{};
    return IntRect{firstCentreFrom(area.left()), firstCentreFrom(area.top()), firstCentreFrom(area.right()),
                   firstCentreFrom(area.bottom())};
}

}  // namespace rt

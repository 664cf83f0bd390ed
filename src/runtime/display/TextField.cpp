#include "TextField.h"

#include <algorithm>
#include <cmath>

namespace rt {

void TextField::setBoxSize(double width, double height) {
    boxWidth_ = std::max(width, 0.0);
    boxHeight_ = std::max(height, 0.0);
}

void TextField::setWidth(double value) {
    if (scaleX() != 0) setBoxSize(value / std::fabs(scaleX()), boxHeight_);
}

void TextField::setHeight(double value) {
    if (scaleY() != 0) setBoxSize(boxWidth_, value / std::fabs(scaleY()));
}

Rectangle TextField::contentBounds(const Matrix& toSpace) const {
    return boundsOf(Rectangle(0, 0, boxWidth_, boxHeight_), toSpace);
}

}  // namespace rt

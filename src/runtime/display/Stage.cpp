#include "Stage.h"

#include <algorithm>
#include <cmath>

namespace rt {

void Stage::setFrameRate(double value) {
    // The platform keeps the rate within 0.01 to 1000; NaN leaves it unchanged.
    if (std::isnan(value)) return;
    frameRate_ = std::clamp(value, 0.01, 1000.0);
}

void Stage::setFocus(DisplayObject* object) {
    if (!object) {
        focus_.reset();
        return;
    }
    focus_ = std::dynamic_pointer_cast<DisplayObject>(object->weak_from_this().lock());
}

}  // namespace rt

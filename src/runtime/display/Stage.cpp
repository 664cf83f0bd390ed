#include "Stage.h"

#include <algorithm>
#include <cmath>

namespace rt {

void Stage::setFrameRate(double value) {
    // Kept within 0.01 to 1000 ticks a second, so a tick is never infinitely
    // long or short; NaN leaves the rate unchanged.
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

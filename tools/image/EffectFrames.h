#pragma once

#include <vector>

#include "image/FrameSet.h"

namespace contentgen {

// The one-shot effects "eftImg" + id. Muzzle flashes start at the
// registration point and point along +x; impacts and the side effects
// (101 to 107) are drawn for a hit coming from +x, which the game mirrors.
class EffectFrames {
public:
    static std::vector<FrameSet> all();
};

}  // namespace contentgen

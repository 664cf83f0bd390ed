#pragma once

#include <vector>

#include "image/FrameSet.h"

namespace contentgen {

// The frame sets of the figures: the foot troops, the heavy soldier and the
// four bosses that stand, walk or hover on two legs.
class SoldierFrames {
public:
    static std::vector<FrameSet> all();
};

}  // namespace contentgen

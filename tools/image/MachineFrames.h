#pragma once

#include <vector>

#include "image/FrameSet.h"

namespace contentgen {

// The frame sets of machines and things: tank, aircraft, bunker, barrels,
// crates, items, spikes, the shield, the robots and the drone boss.
class MachineFrames {
public:
    static std::vector<FrameSet> all();
};

}  // namespace contentgen

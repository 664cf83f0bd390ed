#pragma once

#include <vector>

#include "image/FrameSet.h"

namespace contentgen {

// The frame sets of the projectiles of both sides. Each points along +x with
// its centre on the registration point; the laser and the beam start there
// and reach 640 pixels along +x.
class ProjectileFrames {
public:
    static std::vector<FrameSet> all();
};

}  // namespace contentgen

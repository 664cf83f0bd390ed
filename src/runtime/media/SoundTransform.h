#pragma once

namespace rt {

// Volume and stereo balance of a channel. A plain value: a channel keeps its
// own copy, so changing a transform after handing it over changes nothing
// until it is handed over again.
struct SoundTransform {
    // 0 is silent, 1 the sound as authored; above 1 amplifies (the mix clips).
    double volume = 1;
    // -1 full left, 0 centre, 1 full right.
    double pan = 0;
};

}  // namespace rt

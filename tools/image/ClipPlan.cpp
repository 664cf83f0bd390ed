/*
 * Turns a frame number into the state of the first plan range that contains it: the act, step,
 * progress values and target. For that range it also works out the charge between firing frames.
 */
#include "image/ClipPlan.h"

#include <algorithm>

namespace contentgen {

ClipPlan::ClipPlan(int frames, std::vector<Range> ranges, std::vector<int> firingFrames)
    : frames_(frames), ranges_(std::move(ranges)), firing_(std::move(firingFrames)) {}

// `previous` starts at the range's first frame and becomes the latest firing frame before `frame`;
// `next` is the earliest after it, with 0 meaning none. A firing frame equal to `frame` counts as
// neither. Example: range 61..90 with firing {73} at frame 70 gives (70 − 61 + 1) / (73 − 61 + 1)
// = 10/13.
void ClipPlan::findShots(const Range& r, int frame, Frame& out) const {
    int previous = r.first;
    int next = 0;
    for (int f : firing_) {
        if (f < r.first || f > r.last) continue;
        if (f < frame) previous = std::max(previous, f);
        if (f > frame && (next == 0 || f < next)) next = f;
    }
    out.beforeShot = next != 0;
    if (out.beforeShot) out.charge = static_cast<double>(frame - previous + 1) / (next - previous + 1);
}

ClipPlan::Frame ClipPlan::at(int frame) const {
    Frame out;
    // Checked against every firing frame, including ones outside the matched range.
    out.firing = std::find(firing_.begin(), firing_.end(), frame) != firing_.end();
    for (const Range& r : ranges_) {
        if (frame < r.first || frame > r.last) continue;
        out.act = r.act;
        out.step = frame - r.first;
        // A one-frame range gives t = 0, which avoids dividing by zero. `cycle` divides by the
        // length, so it stops short of 1: in range 1..20, step 19 gives 0.95.
        out.t = r.last > r.first ? static_cast<double>(out.step) / (r.last - r.first) : 0;
        out.cycle = static_cast<double>(out.step) / (r.last - r.first + 1);
        out.target = r.target;
        findShots(r, frame, out);
        return out;
    }
    // A frame in no range keeps every default of Frame: Idle, t 0, no target.
    return out;
}

}  // namespace contentgen

/*
 * Collects each frame as the XML of a Sketch and writes the frames as one symbol element under the
 * "frames." class of the key.
 */
#include "image/FrameSet.h"

namespace contentgen {

FrameSet FrameSet::drawn(std::string key, int frames, const std::function<void(Sketch&, int)>& draw) {
    FrameSet set(std::move(key));
    // A fresh Sketch for each frame, numbered from 1; a count of 0 or less gives a set with no
    // frames.
    for (int frame = 1; frame <= frames; ++frame) {
        Sketch sketch;
        draw(sketch, frame);
        set.addFrame(sketch);
    }
    return set;
}

std::string FrameSet::xml() const {
    std::string out = "  <symbol class=\"" + classOf(key_) + "\">\n";
    // An empty frame string becomes a self-closing <frame/>.
    for (const std::string& frame : frames_) out += frame.empty() ? "    <frame/>\n" : "    <frame>" + frame + "</frame>\n";
    return out + "  </symbol>\n";
}

}  // namespace contentgen

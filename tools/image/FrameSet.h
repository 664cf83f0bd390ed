#pragma once

#include <functional>
#include <string>
#include <vector>

#include "image/Sketch.h"

namespace contentgen {

// The frames of one child of the image container: a symbol of the generated
// library whose class is "frames." + the image key.
class FrameSet {
public:
    explicit FrameSet(std::string key) : key_(std::move(key)) {}

    // A set of `frames` frames, frame n (from 1) drawn by draw(sketch, n).
    static FrameSet drawn(std::string key, int frames, const std::function<void(Sketch&, int)>& draw);

    static std::string classOf(const std::string& key) { return "frames." + key; }

    void addFrame(const Sketch& frame) { frames_.push_back(frame.xml()); }

    // The <symbol> element, one line a frame.
    std::string xml() const;

private:
    std::string key_;
    std::vector<std::string> frames_;
};

}  // namespace contentgen

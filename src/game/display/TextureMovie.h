#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/display/TextureArray.h"
#include "runtime/display/Bitmap.h"

namespace game {

// A bitmap that plays a shared frame set, frames numbered from 1. Showing a
// frame swaps in that frame's texture and moves the bitmap to the frame's
// offset, so the movie is placed by moving its parent, never by its own x and y.
// Frame numbers and comparisons are unsigned 32-bit, as the callers expect.
class TextureMovie : public rt::Bitmap {
public:
    // Shows frame 1. Throws std::invalid_argument for a null or empty frame set.
    explicit TextureMovie(TextureArrayPtr frames, rt::BitmapDataPtr bitmapData = nullptr,
                          std::string pixelSnapping = "auto", bool smoothing = false);

    // Takes another frame set and shows its frame 1.
    void changeTexture(TextureArrayPtr frames);
    // Frame 0 shows frame 1; beyond the last frame shows the last.
    void gotoAndStop(std::uint32_t frame);
    // Nothing at the last frame.
    void nextFrame();
    // Nothing at frame 1.
    void prevFrame();
    // One step forward through [first, last], from last back to first; a frame
    // outside the range jumps to first. first 0 counts as 1; last is held to
    // the frame count.
    void loopPlay(std::uint32_t first, std::uint32_t last);
    // loopPlay backwards: from first back to last.
    void antiLoopPlay(std::uint32_t first, std::uint32_t last);
    // One step from first toward last, then holds there and answers true.
    // A bound of 0 counts as 1, so with no arguments it holds frame 1; last is
    // not held to the frame count.
    bool playAndStopAt(std::uint32_t first = 0, std::uint32_t last = 0);

    std::uint32_t currentFrame() const { return _cframe; }
    std::uint32_t totalFrames() const { return _tframes; }
    const TextureArrayPtr& frames() const { return frames_; }

private:
    void show(std::uint32_t frame);

    std::uint32_t _cframe = 1;
    std::uint32_t _tframes = 0;
    TextureArrayPtr frames_;
};

}  // namespace game

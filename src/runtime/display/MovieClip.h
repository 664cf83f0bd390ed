#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Sprite.h"
#include "Symbol.h"

namespace rt {

// A Sprite with a timeline. Frames are numbered from 1. A clip made from a
// library symbol builds each frame's children as it enters the frame, so named
// children can be reached as soon as a goto returns. A child that the next
// frame places again (same symbol and name, or same id) continues: it keeps its
// identity and state, and the timeline moves it only until code writes its
// transform. Children added by code are left alone.
//
// A clip plays unless a frame it enters declares `stop` or code stops it;
// playing clips move one frame per tick, looping, on the display list or not.
class MovieClip : public Sprite {
public:
    // One empty frame.
    MovieClip();
    // Frame 1 of the symbol, already built.
    explicit MovieClip(std::shared_ptr<const Symbol> symbol);
    ~MovieClip() override;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    // The label of the current frame; "" when it has none.
    std::string currentFrameLabel() const;
    bool isPlaying() const { return playing_; }

    // Frame numbers are clamped to 1..totalFrames; an unknown label throws std::invalid_argument.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // One frame on (or back) and stop; nothing moves past the first or last frame.
    void nextFrame() { gotoAndStop(currentFrame_ + 1); }
    void prevFrame() { gotoAndStop(currentFrame_ - 1); }

    // The tick's playhead step for every playing clip.
    static void advancePlayheads();

private:
    const Symbol::Frame* frame(int number) const;
    int frameOfLabel(std::string_view label) const;
    int clamp(int frame) const;
    void enterFrame(int number);
    void insertPlacedChild(const std::vector<DisplayObjectPtr>& placed, std::size_t i, int slot);

    std::shared_ptr<const Symbol> timeline_;
    int currentFrame_ = 1;
    bool playing_ = true;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace rt

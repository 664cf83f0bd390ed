/*
 * Plays a shared TextureArray on a bitmap by swapping in one texture per frame and moving the
 * bitmap to that texture's offset. Frames are numbered from 1. Every change goes through show,
 * which keeps _cframe, the image and the position in step. Each loop helper moves at most one
 * frame per call.
 */
#include "game/display/TextureMovie.h"

#include <stdexcept>
#include <utility>

namespace game {

TextureMovie::TextureMovie(TextureArrayPtr frames, rt::BitmapDataPtr bitmapData, std::string pixelSnapping,
                           bool smoothing)
    : rt::Bitmap(std::move(bitmapData), std::move(pixelSnapping), smoothing) {
    changeTexture(std::move(frames));
}

void TextureMovie::changeTexture(TextureArrayPtr frames) {
    if (!frames || frames->texs.empty())
        throw std::invalid_argument("TextureMovie: a frame set needs at least one frame");
    frames_ = std::move(frames);
    _tframes = static_cast<std::uint32_t>(frames_->texs.size());
    // Resets to frame 1, since the old current frame may lie past the new set's end.
    show(1);
}

void TextureMovie::gotoAndStop(std::uint32_t frame) {
    if (frame > _tframes) {
        show(_tframes);
    } else {
        show(frame == 0 ? 1 : frame);
    }
}

void TextureMovie::nextFrame() {
    if (_cframe < _tframes) show(_cframe + 1);
}

void TextureMovie::prevFrame() {
    if (_cframe > 1) show(_cframe - 1);
}

void TextureMovie::loopPlay(std::uint32_t first, std::uint32_t last) {
    if (first == 0) first = 1;
    if (last > _tframes) last = _tframes;
    const std::uint32_t c = currentFrame();
    // Example with a range of 3 to 5: at frame 5, or outside the range, it jumps to 3; at 4 it
    // steps to 5.
    if (c < first || c >= last) {
        gotoAndStop(first);
    } else {
        nextFrame();
    }
}

void TextureMovie::antiLoopPlay(std::uint32_t first, std::uint32_t last) {
    if (first == 0) first = 1;
    if (last > _tframes) last = _tframes;
    const std::uint32_t c = currentFrame();
    if (c <= first || c > last) {
        gotoAndStop(last);
    } else {
        prevFrame();
    }
}

bool TextureMovie::playAndStopAt(std::uint32_t first, std::uint32_t last) {
    if (first == 0) first = 1;
    if (last == 0) last = 1;
    const std::uint32_t c = currentFrame();
    if (c < first || c > last) {
        gotoAndStop(first);
        return false;
    }
    // The call that steps onto last still returns false; true comes only from a call that finds
    // the clip already on last.
    if (c < last) {
        nextFrame();
        return false;
    }
    return true;
}

void TextureMovie::show(std::uint32_t frame) {
    _cframe = frame;
    const TexturePtr& texture = frames_->texs[frame - 1];
    setBitmapData(texture);
    setX(texture->x);
    setY(texture->y);
}

}  // namespace game

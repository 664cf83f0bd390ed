/*
 * Stores pixels premultiplied in a row-major vector and converts them at the API boundary. Writes
 * pass through stored, which premultiplies or forces alpha to 0xFF, and getPixel32 unpremultiplies
 * on the way out. The size and pixel accessors call checkAlive first, so they throw once dispose
 * has run.
 */
#include "BitmapData.h"

#include <algorithm>
#include <cmath>

namespace rt {

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), transparent_(transparent) {
    // Negative sizes were clamped to 0, giving an empty vector, and the size_t product keeps large
    // sizes from overflowing int. The fill goes through stored, so an opaque bitmap's fill gets
    // alpha 0xFF.
    pixels_.assign(static_cast<std::size_t>(width_) * height_, stored(fillColor));
}

void BitmapData::checkAlive() const {
    if (disposed_) throw DisposedBitmapError();
}

int BitmapData::width() const {
    checkAlive();
    return width_;
}

int BitmapData::height() const {
    checkAlive();
    return height_;
}

Rectangle BitmapData::rect() const {
    checkAlive();
    return Rectangle(0, 0, width_, height_);
}

std::uint32_t BitmapData::stored(std::uint32_t argb) const {
    // An opaque bitmap skips premultiplying, so its colour channels are kept exactly as given.
    return transparent_ ? premultiply(argb) : (argb | 0xFF000000u);
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    checkAlive();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // The round trip through premultiplied storage loses precision at low alpha: red 100 at alpha
    // 2 is stored as 1 and reads back as 128.
    return unpremultiply(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    checkAlive();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = stored(argb);
}

void BitmapData::fillRect(const Rectangle& area, std::uint32_t argb) {
    checkAlive();
    // The edges are floored and clamped to the bitmap. For x 1.5 and width 2, x0 is 1 and x1 is
    // floor(3.5) = 3, so columns 1 and 2 are filled. A negative width gives a count at or below 0,
    // and fill_n then writes nothing.
    int x0 = std::clamp(static_cast<int>(std::floor(area.x)), 0, width_);
    int y0 = std::clamp(static_cast<int>(std::floor(area.y)), 0, height_);
    int x1 = std::clamp(static_cast<int>(std::floor(area.right())), 0, width_);
    int y1 = std::clamp(static_cast<int>(std::floor(area.bottom())), 0, height_);
    std::uint32_t value = stored(argb);
    for (int y = y0; y < y1; ++y)
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + x0, x1 - x0, value);
}

void BitmapData::dispose() {
    // A second call only repeats the clearing; shrink_to_fit asks the vector to free its memory.
    disposed_ = true;
    pixels_.clear();
    pixels_.shrink_to_fit();
}

std::uint32_t* BitmapData::pixels() {
    checkAlive();
    return pixels_.data();
}

const std::uint32_t* BitmapData::pixels() const {
    checkAlive();
    return pixels_.data();
}

std::uint32_t BitmapData::premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    if (a == 0xFF) return argb;
    // Zero alpha maps every colour to 0, so fully transparent pixels read back as 0x00000000.
    if (a == 0) return 0;
    // Rounds to the nearest value: channel 255 at alpha 0x80 gives (32640 + 127) / 255 = 128.
    auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (scale((argb >> 16) & 0xFF) << 16) | (scale((argb >> 8) & 0xFF) << 8) | scale(argb & 0xFF);
}

std::uint32_t BitmapData::unpremultiply(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 0xFF) return p;
    if (a == 0) return 0;
    // Rounds to the nearest value and caps at 255, since a channel above its alpha would overflow
    // a byte: channel 200 at alpha 100 gives 510, which is capped to 255.
    auto scale = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (scale((p >> 16) & 0xFF) << 16) | (scale((p >> 8) & 0xFF) << 8) | scale(p & 0xFF);
}

}  // namespace rt

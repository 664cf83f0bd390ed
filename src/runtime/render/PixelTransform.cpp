#include "PixelTransform.h"

#include <algorithm>
#include <cmath>

#include "Compositor.h"
#include "runtime/display/BitmapData.h"

namespace rt {

namespace {

// To 0..255, rounded; NaN becomes 0.
std::uint8_t toChannel(double value) {
    if (!(value > 0)) return 0;
    if (value >= 255) return 255;
    return static_cast<std::uint8_t>(std::floor(value + 0.5));
}

bool isAlphaFade(const ColorTransform& t) {
    return t.redMultiplier == 1 && t.greenMultiplier == 1 && t.blueMultiplier == 1 && t.redOffset == 0 &&
           t.greenOffset == 0 && t.blueOffset == 0 && t.alphaOffset == 0 && t.alphaMultiplier >= 0 &&
           t.alphaMultiplier < 1;
}

}  // namespace

PixelTransform::PixelTransform(const ColorTransform& transform) {
    if (transform.isIdentity()) return;
    if (isAlphaFade(transform)) {
        kind_ = Kind::AlphaFade;
        fade_ = toChannel(transform.alphaMultiplier * 255);
        invisible_ = fade_ == 0;
        return;
    }
    kind_ = Kind::General;
    fillTable(red_, transform.redMultiplier, transform.redOffset);
    fillTable(green_, transform.greenMultiplier, transform.greenOffset);
    fillTable(blue_, transform.blueMultiplier, transform.blueOffset);
    fillTable(alpha_, transform.alphaMultiplier, transform.alphaOffset);
    invisible_ = std::all_of(alpha_.begin(), alpha_.end(), [](std::uint8_t a) { return a == 0; });
}

void PixelTransform::fillTable(Table& table, double multiplier, double offset) {
    for (int c = 0; c < 256; ++c) table[c] = toChannel(c * multiplier + offset);
}

std::uint32_t PixelTransform::applyNonIdentity(std::uint32_t premultiplied) const {
    if (kind_ == Kind::AlphaFade) return Compositor::scale(premultiplied, fade_);
    return BitmapData::premultiply(transformStraight(BitmapData::unpremultiply(premultiplied)));
}

std::uint32_t PixelTransform::applyStraight(std::uint32_t argb) const {
    if (kind_ == Kind::General) return BitmapData::premultiply(transformStraight(argb));
    std::uint32_t premultiplied = BitmapData::premultiply(argb);
    return kind_ == Kind::AlphaFade ? Compositor::scale(premultiplied, fade_) : premultiplied;
}

std::uint32_t PixelTransform::transformStraight(std::uint32_t argb) const {
    return (std::uint32_t{alpha_[argb >> 24]} << 24) | (std::uint32_t{red_[(argb >> 16) & 0xFF]} << 16) |
           (std::uint32_t{green_[(argb >> 8) & 0xFF]} << 8) | blue_[argb & 0xFF];
}

}  // namespace rt

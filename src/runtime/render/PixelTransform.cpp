#include "PixelTransform.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// n / d for n < 2^16 and d in 1..255 as a multiply: exact, and far cheaper
// than a divide in a per-pixel loop.
constexpr auto kReciprocals = [] {
    std::array<std::uint64_t, 256> table{};
    for (std::uint64_t d = 1; d < 256; ++d) table[d] = ((std::uint64_t{1} << 24) + d - 1) / d;
    return table;
}();

std::uint32_t divide(std::uint32_t n, std::uint32_t d) {
    return static_cast<std::uint32_t>((n * kReciprocals[d]) >> 24);
}

template <typename Channel>
std::uint32_t mapColourChannels(std::uint32_t argb, Channel channel) {
    return (argb & 0xFF000000u) | (channel((argb >> 16) & 0xFF) << 16) | (channel((argb >> 8) & 0xFF) << 8) |
           channel(argb & 0xFF);
}

// To 0..255, rounded; NaN becomes 0.
std::uint8_t toChannel(double value) {
    if (!(value > 0)) return 0;
    if (value >= 255) return 255;
    return static_cast<std::uint8_t>(std::floor(value + 0.5));
}

// 16.16 fixed point; NaN becomes 0 and the range stops far beyond what can change a channel.
long long toFixed(double v) {
    constexpr double kLimit = 1 << 20;
    return std::isnan(v) ? 0 : std::llround(std::clamp(v, -kLimit, kLimit) * 65536);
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
    transparentResult_ = premultiplyStraight(transformStraight(0));
}

// In 16.16 fixed point: a table is made for every tinted draw, so it must be cheap.
void PixelTransform::fillTable(Table& table, double multiplier, double offset) {
    long long step = toFixed(multiplier), value = toFixed(offset) + 32768;
    for (int c = 0; c < 256; ++c, value += step)
        table[c] = static_cast<std::uint8_t>(std::clamp(value >> 16, 0LL, 255LL));
}

std::uint32_t PixelTransform::applyToTranslucent(std::uint32_t premultiplied) const {
    return premultiplyStraight(transformStraight(unpremultiplyTranslucent(premultiplied)));
}

// The same rounding as BitmapData's conversions, which define the stored form.
std::uint32_t PixelTransform::premultiplyTranslucent(std::uint32_t argb) {
    std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return 0;
    return mapColourChannels(argb, [alpha](std::uint32_t c) { return divide(c * alpha + 127, 255); });
}

std::uint32_t PixelTransform::unpremultiplyTranslucent(std::uint32_t premultiplied) {
    std::uint32_t alpha = premultiplied >> 24;
    return mapColourChannels(premultiplied, [alpha](std::uint32_t c) {
        return std::min<std::uint32_t>(255, divide(c * 255 + alpha / 2, alpha));
    });
}

std::uint32_t PixelTransform::applyStraight(std::uint32_t argb) const {
    if (kind_ == Kind::General) return premultiplyStraight(transformStraight(argb));
    std::uint32_t premultiplied = premultiplyStraight(argb);
    return kind_ == Kind::AlphaFade ? Compositor::scale(premultiplied, fade_) : premultiplied;
}

}  // namespace rt

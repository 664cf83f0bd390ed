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

bool isFactor(double multiplier) { return multiplier >= 0 && multiplier <= 1; }

// Straight c × m at alpha a × ma is the premultiplied c × a times m × ma:
// no clamping and no offsets means no round trip through straight colour.
bool scalesChannels(const ColorTransform& t) {
    return isFactor(t.redMultiplier) && isFactor(t.greenMultiplier) && isFactor(t.blueMultiplier) &&
           isFactor(t.alphaMultiplier) && t.redOffset == 0 && t.greenOffset == 0 && t.blueOffset == 0 &&
           t.alphaOffset == 0;
}

}  // namespace

PixelTransform::PixelTransform(const ColorTransform& transform) {
    if (transform.isIdentity()) return;
    if (scalesChannels(transform)) {
        kind_ = Kind::Scale;
        double alpha = transform.alphaMultiplier;
        auto factor = [alpha](double multiplier, int shift) {
            return std::uint32_t{toChannel(multiplier * alpha * 255)} << shift;
        };
        factors_ = factor(1, 24) | factor(transform.redMultiplier, 16) | factor(transform.greenMultiplier, 8) |
                   factor(transform.blueMultiplier, 0);
        invisible_ = (factors_ >> 24) == 0;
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

void PixelTransform::applyRow(std::uint32_t* row, int n) const {
    if (kind_ == Kind::Scale)
        Compositor::scaleRow(row, n, factors_);
    else if (kind_ == Kind::General)
        for (int i = 0; i < n; ++i) row[i] = applyGeneral(row[i]);
}

std::uint32_t PixelTransform::applyStraight(std::uint32_t argb) const {
    if (kind_ == Kind::General) return premultiplyStraight(transformStraight(argb));
    return apply(premultiplyStraight(argb));
}

}  // namespace rt

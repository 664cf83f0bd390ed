/*
 * Channel arithmetic on packed ARGB values: each operation works channel by channel, rounds and
 * clamps to 0..255, and repacks the result through `argb`.
 */
#include "image/Colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace contentgen {

namespace {

std::uint32_t clampChannel(double value) {
    // Rounds to nearest, then clamps, so a negative factor gives 0 and an overflow gives 255.
    return static_cast<std::uint32_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

Colour Colour::shade(double factor) const {
    // Alpha is carried over unchanged; only red, green and blue are scaled.
    std::uint32_t value = alpha() << 24;
    for (int shift : {16, 8, 0}) value |= clampChannel(channel(shift) * factor) << shift;
    return argb(value);
}

Colour Colour::mix(Colour other, double t) const {
    std::uint32_t value = 0;
    // Alpha is interpolated too. A t outside 0..1 extrapolates, and the clamp then caps the
    // result.
    for (int shift : {24, 16, 8, 0})
        value |= clampChannel(channel(shift) + (other.channel(shift) - static_cast<double>(channel(shift))) * t) << shift;
    return argb(value);
}

Colour Colour::fade(double factor) const {
    // The RGB bits are kept and only the top byte is replaced.
    return argb((argb_ & 0xFFFFFFu) | clampChannel(alpha() * factor) << 24);
}

std::string Colour::hex() const {
    // Room for '#', eight hex digits and the terminator.
    char text[10];
    if (alpha() == 0xFF)
        std::snprintf(text, sizeof text, "#%06X", argb_ & 0xFFFFFFu);
    else
        std::snprintf(text, sizeof text, "#%08X", argb_);
    return text;
}

}  // namespace contentgen

/*
 * Reads and sets a solid colour through the offsets, composes a parent's transform with a child's,
 * and tests for the identity transform.
 */
#include "ColorTransform.h"

#include "runtime/core/Number.h"

namespace rt {

std::uint32_t ColorTransform::color() const {
    // Only the low 8 bits of each integer offset are kept, so offsets outside 0..255 wrap rather
    // than clamp.
    auto channel = [](double v) { return static_cast<std::uint32_t>(toInt(v)) & 0xFFu; };
    return (channel(redOffset) << 16) | (channel(greenOffset) << 8) | channel(blueOffset);
}

void ColorTransform::setColor(std::uint32_t rgb) {
    // The alpha multiplier and offset are left unchanged.
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

ColorTransform ColorTransform::after(const ColorTransform& inner) const {
    // Example: an inner red offset of 10 inside a parent with multiplier 0.5 and offset 20 gives
    // 10 × 0.5 + 20 = 25, since the outer multiplier scales the inner offset.
    return ColorTransform(inner.redMultiplier * redMultiplier, inner.greenMultiplier * greenMultiplier,
                          inner.blueMultiplier * blueMultiplier, inner.alphaMultiplier * alphaMultiplier,
                          inner.redOffset * redMultiplier + redOffset,
                          inner.greenOffset * greenMultiplier + greenOffset,
                          inner.blueOffset * blueMultiplier + blueOffset,
                          inner.alphaOffset * alphaMultiplier + alphaOffset);
}

// The comparison is exact, so a multiplier of 0.9999 is not the identity.
bool ColorTransform::isIdentity() const { return *this == ColorTransform(); }

}  // namespace rt

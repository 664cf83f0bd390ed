#pragma once

#include <cstdint>

namespace rt {

// Per-channel multipliers and offsets: out = in × multiplier + offset, clamped
// to 0..255 when a pixel is written.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    ColorTransform() = default;
    ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0,
                   double ao = 0)
        : redMultiplier(rm), greenMultiplier(gm), blueMultiplier(bm), alphaMultiplier(am),
          redOffset(ro), greenOffset(go), blueOffset(bo), alphaOffset(ao) {}

    // The colour of the offsets as 0xRRGGBB; setting it clears the multipliers.
    std::uint32_t color() const;
    void setColor(std::uint32_t rgb);
    // Applies `inner` first, then this: the transform of a child inside this parent.
    ColorTransform after(const ColorTransform& inner) const;
    bool isIdentity() const;

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace rt

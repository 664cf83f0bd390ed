#pragma once

#include <cstdint>
#include <string>

namespace contentgen {

// A straight ARGB colour of the art.
class Colour {
public:
    constexpr Colour(std::uint32_t rgb = 0) : argb_(0xFF000000u | rgb) {}
    static constexpr Colour argb(std::uint32_t value) {
        Colour c;
        c.argb_ = value;
        return c;
    }

    // Each channel times `factor` (below 1 darkens, above 1 lightens), clamped.
    Colour shade(double factor) const;
    // Part of the way to `other`: 0 keeps this colour, 1 gives `other`.
    Colour mix(Colour other, double t) const;
    // The opacity times `factor`.
    Colour fade(double factor) const;
    bool invisible() const { return alpha() == 0; }
    constexpr std::uint32_t value() const { return argb_; }

    // "#RRGGBB" when opaque, else "#AARRGGBB".
    std::string hex() const;

private:
    std::uint32_t alpha() const { return argb_ >> 24; }
    std::uint32_t channel(int shift) const { return (argb_ >> shift) & 0xFF; }

    std::uint32_t argb_ = 0xFF000000u;
};

}  // namespace contentgen

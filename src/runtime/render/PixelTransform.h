#pragma once

#include <array>
#include <cstdint>

#include "runtime/geom/ColorTransform.h"

namespace rt {

// A ColorTransform prepared for pixel loops. It works on straight colour, as
// the platform does: unpremultiply, multiply and offset each channel, clamp to
// 0..255, premultiply again. Identity and a plain alpha fade skip that round trip.
class PixelTransform {
public:
    explicit PixelTransform(const ColorTransform& transform = ColorTransform());

    bool isIdentity() const { return kind_ == Kind::Identity; }
    // Every pixel comes out fully transparent: the draw can be skipped.
    bool isInvisible() const { return invisible_; }

    // Premultiplied in, premultiplied out.
    std::uint32_t apply(std::uint32_t premultiplied) const {
        if (kind_ == Kind::Identity) return premultiplied;
        return applyNonIdentity(premultiplied);
    }
    // Straight ARGB in (a fill or text colour), premultiplied out.
    std::uint32_t applyStraight(std::uint32_t argb) const;

private:
    enum class Kind { Identity, AlphaFade, General };
    using Table = std::array<std::uint8_t, 256>;

    std::uint32_t applyNonIdentity(std::uint32_t premultiplied) const;
    std::uint32_t transformStraight(std::uint32_t argb) const;
    static void fillTable(Table& table, double multiplier, double offset);

    Kind kind_ = Kind::Identity;
    bool invisible_ = false;
    std::uint32_t fade_ = 0xFF;  // AlphaFade: the alpha factor, 0..255
    Table red_{}, green_{}, blue_{}, alpha_{};
};

}  // namespace rt

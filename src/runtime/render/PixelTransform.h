#pragma once

#include <array>
#include <cstdint>

#include "Compositor.h"
#include "runtime/geom/ColorTransform.h"

namespace rt {

// A ColorTransform prepared for pixel loops. It works on straight colour, so
// an offset shifts a faint pixel's colour as much as an opaque one's:
// unpremultiply, multiply and offset each channel, clamp to 0..255,
// premultiply again. Identity skips that round trip, and so do fades and
// tints made of multipliers in 0..1 alone: they scale the premultiplied
// channels directly, which agrees with the round trip to within one step.
class PixelTransform {
public:
    explicit PixelTransform(const ColorTransform& transform = ColorTransform());

    bool isIdentity() const { return kind_ == Kind::Identity; }
    // Every pixel comes out fully transparent: the draw can be skipped.
    bool isInvisible() const { return invisible_; }

    // Premultiplied in, premultiplied out.
    std::uint32_t apply(std::uint32_t premultiplied) const {
        if (kind_ == Kind::Identity) return premultiplied;
        if (kind_ == Kind::Scale) return Compositor::scaleChannels(premultiplied, factors_);
        return applyGeneral(premultiplied);
    }
    // apply() on n pixels in place.
    void applyRow(std::uint32_t* row, int n) const;
    // Straight ARGB in (a fill or text colour), premultiplied out.
    std::uint32_t applyStraight(std::uint32_t argb) const;

private:
    enum class Kind { Identity, Scale, General };
    using Table = std::array<std::uint8_t, 256>;

    std::uint32_t applyGeneral(std::uint32_t premultiplied) const {
        std::uint32_t alpha = premultiplied >> 24;
        if (alpha == 0) return transparentResult_;
        if (alpha == 0xFF) return premultiplyStraight(transformStraight(premultiplied));
        return applyToTranslucent(premultiplied);
    }

    std::uint32_t applyToTranslucent(std::uint32_t premultiplied) const;
    std::uint32_t transformStraight(std::uint32_t argb) const {
        return (std::uint32_t{alpha_[argb >> 24]} << 24) | (std::uint32_t{red_[(argb >> 16) & 0xFF]} << 16) |
               (std::uint32_t{green_[(argb >> 8) & 0xFF]} << 8) | blue_[argb & 0xFF];
    }
    static std::uint32_t premultiplyStraight(std::uint32_t argb) {
        return (argb >> 24) == 0xFF ? argb : premultiplyTranslucent(argb);
    }
    static std::uint32_t premultiplyTranslucent(std::uint32_t argb);
    static std::uint32_t unpremultiplyTranslucent(std::uint32_t premultiplied);
    static void fillTable(Table& table, double multiplier, double offset);

    Kind kind_ = Kind::Identity;
    bool invisible_ = false;
    std::uint32_t factors_ = 0xFFFFFFFF;  // Scale: each channel's factor, 0..255, packed as a pixel
    std::uint32_t transparentResult_ = 0;  // General: what a transparent pixel becomes
    Table red_{}, green_{}, blue_{}, alpha_{};
};

}  // namespace rt

#pragma once

#include <cstdint>

namespace rt {

// Source-over compositing of premultiplied ARGB. A valid premultiplied pixel
// has no channel above its alpha, so over() never overflows a channel and an
// opaque destination stays at alpha 0xFF.
class Compositor {
public:
    // Every channel times f / 255, rounded exactly (f in 0..255).
    static std::uint32_t scale(std::uint32_t p, std::uint32_t f) {
        std::uint32_t rb = (p & 0x00FF00FFu) * f + 0x00800080u;
        rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        std::uint32_t ag = ((p >> 8) & 0x00FF00FFu) * f + 0x00800080u;
        ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
        return rb | ag;
    }

    // Every channel times its own factor / 255, rounded as scale(); the
    // factors are packed as the channels of a pixel. With no colour factor
    // above the alpha factor a premultiplied pixel stays valid.
    static std::uint32_t scaleChannels(std::uint32_t p, std::uint32_t factors) {
        std::uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8)
            out |= scale((p >> shift) & 0xFF, (factors >> shift) & 0xFF) << shift;
        return out;
    }

    // p0 + (p1 − p0) × f / 256 on every channel (f in 0..256).
    static std::uint32_t lerp(std::uint32_t p0, std::uint32_t p1, std::uint32_t f) {
        std::uint32_t g = 256 - f;
        std::uint32_t rb = (((p0 & 0x00FF00FFu) * g + (p1 & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
        std::uint32_t ag = (((p0 >> 8) & 0x00FF00FFu) * g + ((p1 >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
        return rb | ag;
    }

    static std::uint32_t over(std::uint32_t src, std::uint32_t dst) { return src + scale(dst, 255 - (src >> 24)); }

    static void blend(std::uint32_t& dst, std::uint32_t src) {
        std::uint32_t alpha = src >> 24;
        if (alpha == 0xFF)
            dst = src;
        else if (alpha != 0)
            dst = over(src, dst);
    }

    // One colour over n pixels, each with its own coverage (0..255).
    template <typename CoverageAt>
    static void blendSolid(std::uint32_t* dst, int n, std::uint32_t color, CoverageAt coverageAt) {
        for (int i = 0; i < n; ++i) {
            std::uint32_t coverage = coverageAt(i);
            if (coverage == 0xFF)
                blend(dst[i], color);
            else if (coverage != 0)
                dst[i] = over(scale(color, coverage), dst[i]);
        }
    }

    static void fillSolid(std::uint32_t* dst, int n, std::uint32_t color);
    // scaleChannels() on n pixels in place.
    static void scaleRow(std::uint32_t* row, int n, std::uint32_t factors);
    // n source pixels over n destination pixels, left to right.
    static void blendRow(std::uint32_t* dst, const std::uint32_t* src, int n);
    // The same with the source read right to left from src (a horizontal mirror).
    static void blendRowMirrored(std::uint32_t* dst, const std::uint32_t* src, int n);
};

}  // namespace rt

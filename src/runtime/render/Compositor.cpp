/*
 * Row loops for source-over compositing of premultiplied ARGB. Each SSE2 path works four or eight
 * pixels a step with the same rounding as the header's scalar scale(), over() and blend(), and a
 * scalar loop finishes the 0 to 7 pixels left over. Without SSE2 the scalar loops do the whole
 * row. Mirrored rows read the source backwards from its pointer.
 */
#include "Compositor.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {

namespace {

#if defined(__SSE2__)
// scale() on 16-bit lanes: channels times factors (both 0..255) / 255, rounded.
inline __m128i scale16(__m128i channels, __m128i factors) {
    // t = c × f + 128, then (t + (t >> 8)) >> 8 rounds c × f / 255 exactly. For c = f = 255: t =
    // 65153, t >> 8 = 254, and (65153 + 254) >> 8 = 255. The largest sum, 65407, still fits a
    // 16-bit lane.
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(channels, factors), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Four pixels at a time: the same arithmetic as over(), on 16-bit lanes.
inline __m128i scaleByInverseAlpha(__m128i dst16, __m128i src16) {
    // Each pixel fills four 16-bit lanes (B, G, R, A), so shuffling with 0xFF copies lane 3, the
    // alpha, into all four lanes of each of the two pixels.
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src16, 0xFF), 0xFF);
    return scale16(dst16, _mm_sub_epi16(_mm_set1_epi16(255), alpha));
}

[[gnu::always_inline]] inline void over4(__m128i* at, __m128i src) {
    const __m128i zero = _mm_setzero_si128();
    __m128i d = _mm_loadu_si128(at);
    __m128i low = scaleByInverseAlpha(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(src, zero));
    __m128i high = scaleByInverseAlpha(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(src, zero));
    // The byte add wraps instead of saturating. This is sound because, for valid premultiplied
    // pixels, src plus the scaled destination never passes 255 in any channel.
    _mm_storeu_si128(at, _mm_add_epi8(src, _mm_packus_epi16(low, high)));
}

bool allOpaque(__m128i src) {
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    // Each 32-bit lane whose alpha byte is 0xFF compares as four 0xFF bytes, so a mask of 0xFFFF
    // means all four pixels are opaque.
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(src, alphaMask), alphaMask)) == 0xFFFF;
}

bool allTransparent(__m128i src) { return _mm_movemask_epi8(_mm_cmpeq_epi32(src, _mm_setzero_si128())) == 0xFFFF; }

// Eight pixels: runs of opaque or transparent pixels, the bulk of sprites, take one test.
[[gnu::always_inline]] inline void blend8(std::uint32_t* dst, __m128i first, __m128i second) {
    auto* at = reinterpret_cast<__m128i*>(dst);
    // The alpha of first AND second is 0xFF only where both are, so one test covers all eight
    // pixels.
    if (allOpaque(_mm_and_si128(first, second))) {
        _mm_storeu_si128(at, first);
        _mm_storeu_si128(at + 1, second);
        return;
    }
    // The OR is zero only when all eight source pixels are zero, the only valid premultiplied form
    // of a transparent pixel.
    if (allTransparent(_mm_or_si128(first, second))) return;
    // A mixed block takes full over() on every pixel. This is still exact for its opaque pixels
    // (scale by 0) and zero pixels (adds nothing).
    over4(at, first);
    over4(at + 1, second);
}

inline __m128i load4(const std::uint32_t* src) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(src)); }

// src[3], src[2], src[1], src[0]
inline __m128i reversed4(const std::uint32_t* src) { return _mm_shuffle_epi32(load4(src), _MM_SHUFFLE(0, 1, 2, 3)); }
#endif

// Four pixels a store: std::fill_n stays scalar at -O2, and clearing the
// screen every frame is a fair share of a frame's time.
void fillOpaque(std::uint32_t* dst, int n, std::uint32_t color) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(color));
    for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), four);
#endif
    // This takes the 0 to 3 pixels after the vector stores, or every pixel without SSE2.
    std::fill_n(dst + i, n - i, color);
}

}  // namespace

void Compositor::fillSolid(std::uint32_t* dst, int n, std::uint32_t color) {
    std::uint32_t alpha = color >> 24;
    if (alpha == 0xFF) {
        fillOpaque(dst, n, color);
        return;
    }
    // A colour with zero alpha leaves the destination as it is.
    if (alpha == 0) return;
    for (int i = 0; i < n; ++i) dst[i] = over(color, dst[i]);
}

void Compositor::scaleRow(std::uint32_t* row, int n, std::uint32_t factors) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // The four factor bytes are widened to 16-bit lanes twice over, matching the two pixels in
    // each unpacked half below.
    const __m128i factors16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(factors)), zero);
    for (; i + 4 <= n; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + i);
        __m128i pixels = _mm_loadu_si128(at);
        __m128i low = scale16(_mm_unpacklo_epi8(pixels, zero), factors16);
        __m128i high = scale16(_mm_unpackhi_epi8(pixels, zero), factors16);
        _mm_storeu_si128(at, _mm_packus_epi16(low, high));
    }
#endif
    for (; i < n; ++i) row[i] = scaleChannels(row[i], factors);
}

void Compositor::blendRow(std::uint32_t* dst, const std::uint32_t* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 8 <= n; i += 8) blend8(dst + i, load4(src + i), load4(src + i + 4));
#endif
    for (; i < n; ++i) blend(dst[i], src[i]);
}

void Compositor::blendRowMirrored(std::uint32_t* dst, const std::uint32_t* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    // dst[i] takes src[-i], so src[-i-3] to src[-i] is loaded and reversed. For i = 0, first holds
    // src[0], src[-1], src[-2], src[-3]. The n − 1 pixels before src must therefore be readable.
    for (; i + 8 <= n; i += 8) blend8(dst + i, reversed4(src - i - 3), reversed4(src - i - 7));
#endif
    for (; i < n; ++i) blend(dst[i], *(src - i));
}

}  // namespace rt

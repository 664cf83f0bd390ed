#include "BitmapRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Compositor.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace rt {

namespace {

constexpr int kFractionBits = 16;
constexpr std::int64_t kOne = std::int64_t{1} << kFractionBits;
// Past these the fixed-point walk could overflow; such draws are far below a pixel.
constexpr double kMaxInverseScale = 1 << 24;
constexpr double kMaxSourceCoordinate = 1LL << 40;

struct Range {
    std::int64_t first;
    std::int64_t last;  // exclusive
};

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return -floorDiv(-a, b); }

// The steps k for which 0 <= start + k × step < limit.
Range stepsInside(std::int64_t start, std::int64_t step, std::int64_t limit, Range within) {
    if (step == 0) return (start >= 0 && start < limit) ? within : Range{0, 0};
    Range r = step > 0 ? Range{ceilDiv(-start, step), ceilDiv(limit - start, step)}
                       : Range{floorDiv(start - limit, -step) + 1, floorDiv(start, -step) + 1};
    return Range{std::max(r.first, within.first), std::min(r.last, within.last)};
}

// Source index of target index i along an axis mapped by x' = ±x + t,
// sampled at the pixel centre: offset + step × i.
struct AxisMap {
    int offset;
    int step;

    AxisMap(double scale, double translation)
        : offset(static_cast<int>(scale > 0 ? std::floor(0.5 - translation) : std::floor(translation - 0.5))),
          step(scale > 0 ? 1 : -1) {}

    int at(int i) const { return offset + step * i; }
    // Clips [first, last) to the target indices that land inside 0..size.
    void clip(int& first, int& last, int size) const {
        Range r = stepsInside(offset, step, size, Range{first, last});
        first = static_cast<int>(r.first);
        last = static_cast<int>(std::max(r.first, r.last));
    }
};

bool isUnitAxisAligned(const Matrix& m) {
    return m.b == 0 && m.c == 0 && std::fabs(m.a) == 1 && std::fabs(m.d) == 1;
}

bool hasWholeTranslation(const Matrix& m) { return m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty); }

bool isFinite(const Matrix& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

struct Source {
    const std::uint32_t* pixels;
    int width;
    int height;
    bool opaque;  // every alpha is 0xFF
};

// Samplers read the source pixels of a target span one after another.
struct StepSampler {
    const std::uint32_t* at;
    int step;

    std::uint32_t next() {
        std::uint32_t pixel = *at;
        at += step;
        return pixel;
    }
};

struct NearestSampler {
    const Source& source;
    std::int64_t u, v, du, dv;

    std::uint32_t next() {
        auto x = static_cast<std::ptrdiff_t>(u >> kFractionBits), y = static_cast<std::ptrdiff_t>(v >> kFractionBits);
        u += du;
        v += dv;
        return source.pixels[y * source.width + x];
    }
};

// Bilinear between the four nearest pixel centres, clamped at the edges.
struct BilinearSampler {
    const Source& source;
    std::int64_t u, v, du, dv;

    std::uint32_t next() {
        std::int64_t su = u - kOne / 2, sv = v - kOne / 2;
        u += du;
        v += dv;
        int x0 = static_cast<int>(su >> kFractionBits), y0 = static_cast<int>(sv >> kFractionBits);
        auto fx = static_cast<std::uint32_t>((su >> 8) & 0xFF), fy = static_cast<std::uint32_t>((sv >> 8) & 0xFF);
        int xa = std::clamp(x0, 0, source.width - 1), xb = std::clamp(x0 + 1, 0, source.width - 1);
        const std::uint32_t* rowA = rowAt(y0), *rowB = rowAt(y0 + 1);
        return Compositor::lerp(Compositor::lerp(rowA[xa], rowA[xb], fx), Compositor::lerp(rowB[xa], rowB[xb], fx), fy);
    }

    const std::uint32_t* rowAt(int y) const {
        return source.pixels + static_cast<std::ptrdiff_t>(std::clamp(y, 0, source.height - 1)) * source.width;
    }
};

template <typename Sampler>
void sampleInto(std::uint32_t* row, int count, Sampler& sampler) {
    for (int k = 0; k < count; ++k) row[k] = sampler.next();
}

#if defined(__x86_64__)
// Rotated draws read the source along slanted lines, one scattered load per
// pixel; a gather issues eight at once. Every position a span samples lies
// inside the source, so 32-bit lanes hold it exactly when the source's sides
// stay below 2^15: the same samples as next().
bool canGather(const Source& source) {
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    return hasAvx2 && source.width < (1 << 15) && source.height < (1 << 15);
}

// at, at + step, ... at + 7 × step, modulo 2^32.
[[gnu::target("avx2")]] __m256i eightSteps(std::int64_t at, std::int64_t step) {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    return _mm256_add_epi32(_mm256_set1_epi32(static_cast<std::int32_t>(at)),
                            _mm256_mullo_epi32(lanes, _mm256_set1_epi32(static_cast<std::int32_t>(step))));
}

// Samples whole groups of eight into row and answers how many it took.
[[gnu::target("avx2")]] int gatherInto(std::uint32_t* row, int count, NearestSampler& sampler) {
    __m256i u = eightSteps(sampler.u, sampler.du), v = eightSteps(sampler.v, sampler.dv);
    const __m256i du = _mm256_set1_epi32(static_cast<std::int32_t>(sampler.du * 8));
    const __m256i dv = _mm256_set1_epi32(static_cast<std::int32_t>(sampler.dv * 8));
    const __m256i width = _mm256_set1_epi32(sampler.source.width);
    const auto* pixels = reinterpret_cast<const int*>(sampler.source.pixels);
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(v, kFractionBits), width),
                                         _mm256_srai_epi32(u, kFractionBits));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + k), _mm256_i32gather_epi32(pixels, index, 4));
        u = _mm256_add_epi32(u, du);
        v = _mm256_add_epi32(v, dv);
    }
    sampler.u += sampler.du * k;
    sampler.v += sampler.dv * k;
    return k;
}

void sampleInto(std::uint32_t* row, int count, NearestSampler& sampler) {
    int k = canGather(sampler.source) ? gatherInto(row, count, sampler) : 0;
    for (; k < count; ++k) row[k] = sampler.next();
}
#endif

// Samples n pixels into a scratch row, in chunks, and blends each chunk.
template <typename Sampler>
void blendSamples(std::uint32_t* dst, int n, const PixelTransform& color, Sampler sampler) {
    constexpr int kChunk = 256;
    std::uint32_t row[kChunk];
    for (int start = 0; start < n; start += kChunk) {
        int count = std::min(kChunk, n - start);
        sampleInto(row, count, sampler);
        color.applyRow(row, count);
        Compositor::blendRow(dst + start, row, count);
    }
}

// Sprite rows are too short for the hardware prefetcher to pick up, and
// mirrored ones run backwards: the next row is asked for while this one blends.
// Always inlined: GCC takes a function of prefetches alone for one without
// effects and drops the calls.
[[gnu::always_inline]] inline void prefetchPixels(const std::uint32_t* first, int n) {
    constexpr int kPixelsPerLine = 64 / sizeof(std::uint32_t);
    for (int i = 0; i < n; i += kPixelsPerLine) __builtin_prefetch(first + i);
    __builtin_prefetch(first + n - 1);
}

void drawAxisAligned(const Surface& target, const Source& source, const Matrix& matrix, const PixelTransform& color,
                     const IntRect& area) {
    AxisMap columns(matrix.a, matrix.tx);
    AxisMap rows(matrix.d, matrix.ty);
    int left = area.left, right = area.right, top = area.top, bottom = area.bottom;
    columns.clip(left, right, source.width);
    rows.clip(top, bottom, source.height);
    int n = right - left;
    if (n <= 0) return;
    auto sourceRow = [&source](int row) { return source.pixels + static_cast<std::ptrdiff_t>(row) * source.width; };
    int lowestColumn = std::min(columns.at(left), columns.at(right - 1));
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* src = sourceRow(rows.at(y)) + columns.at(left);
        if (y + 1 < bottom) prefetchPixels(sourceRow(rows.at(y + 1)) + lowestColumn, n);
        std::uint32_t* dst = target.row(y) + left;
        if (!color.isIdentity())
            blendSamples(dst, n, color, StepSampler{src, columns.step});
        else if (columns.step < 0)
            Compositor::blendRowMirrored(dst, src, n);
        else if (source.opaque)
            std::memcpy(dst, src, n * sizeof(std::uint32_t));  // backdrops and tiles: nothing to blend
        else
            Compositor::blendRow(dst, src, n);
    }
}

void drawAffine(const Surface& target, const Source& source, const Matrix& matrix, const PixelTransform& color,
                bool smoothing, const IntRect& area) {
    Matrix inverse = matrix;
    if (!inverse.invert()) return;
    if (std::fabs(inverse.a) > kMaxInverseScale || std::fabs(inverse.b) > kMaxInverseScale) return;
    const std::int64_t du = std::llround(inverse.a * kOne);
    const std::int64_t dv = std::llround(inverse.b * kOne);
    const std::int64_t widthLimit = std::int64_t{source.width} << kFractionBits;
    const std::int64_t heightLimit = std::int64_t{source.height} << kFractionBits;
    // Rotated spans cross the source's rows at a slant, which the hardware
    // prefetcher cannot follow: a sprite-sized source is asked for whole, up front.
    constexpr std::int64_t kPrefetchedPixels = 1 << 16;
    if (std::int64_t pixels = std::int64_t{source.width} * source.height; pixels <= kPrefetchedPixels)
        prefetchPixels(source.pixels, static_cast<int>(pixels));
    for (int y = area.top; y < area.bottom; ++y) {
        Point start = inverse.transformPoint(Point(area.left + 0.5, y + 0.5));
        if (std::fabs(start.x) > kMaxSourceCoordinate || std::fabs(start.y) > kMaxSourceCoordinate) continue;
        std::int64_t u = std::llround(start.x * kOne);
        std::int64_t v = std::llround(start.y * kOne);
        Range inside = stepsInside(v, dv, heightLimit, stepsInside(u, du, widthLimit, Range{0, area.width()}));
        if (inside.first >= inside.last) continue;
        u += du * inside.first;
        v += dv * inside.first;
        std::uint32_t* dst = target.row(y) + area.left + inside.first;
        auto n = static_cast<int>(inside.last - inside.first);
        if (smoothing)
            blendSamples(dst, n, color, BilinearSampler{source, u, v, du, dv});
        else
            blendSamples(dst, n, color, NearestSampler{source, u, v, du, dv});
    }
}

}  // namespace

void BitmapRasterizer::draw(const Surface& target, const BitmapData& bitmap, const Matrix& matrix,
                            const PixelTransform& color, bool smoothing) {
    Source source{bitmap.pixels(), bitmap.width(), bitmap.height(), !bitmap.transparent()};
    if (color.isInvisible() || source.width == 0 || source.height == 0 || !isFinite(matrix)) return;
    IntRect area =
        IntRect::covering(matrix.transformRect(Rectangle(0, 0, source.width, source.height))).intersect(target.clip);
    if (area.isEmpty()) return;
    if (isUnitAxisAligned(matrix) && (!smoothing || hasWholeTranslation(matrix)))
        drawAxisAligned(target, source, matrix, color, area);
    else
        drawAffine(target, source, matrix, color, smoothing, area);
}

}  // namespace rt

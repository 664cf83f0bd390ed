#include "BitmapRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Compositor.h"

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

// Samples n pixels into a scratch row, in chunks, and blends each chunk.
template <typename Sampler>
void blendSamples(std::uint32_t* dst, int n, const PixelTransform& color, Sampler sampler) {
    constexpr int kChunk = 256;
    std::uint32_t row[kChunk];
    for (int start = 0; start < n; start += kChunk) {
        int count = std::min(kChunk, n - start);
        for (int k = 0; k < count; ++k) row[k] = sampler.next();
        color.applyRow(row, count);
        Compositor::blendRow(dst + start, row, count);
    }
}

void drawAxisAligned(const Surface& target, const Source& source, const Matrix& matrix, const PixelTransform& color,
                     const IntRect& area) {
    AxisMap columns(matrix.a, matrix.tx);
    AxisMap rows(matrix.d, matrix.ty);
    int left = area.left, right = area.right, top = area.top, bottom = area.bottom;
    columns.clip(left, right, source.width);
    rows.clip(top, bottom, source.height);
    int n = right - left;
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* src =
            source.pixels + static_cast<std::ptrdiff_t>(rows.at(y)) * source.width + columns.at(left);
        std::uint32_t* dst = target.row(y) + left;
        if (!color.isIdentity())
            blendSamples(dst, n, color, StepSampler{src, columns.step});
        else if (columns.step > 0)
            Compositor::blendRow(dst, src, n);
        else
            Compositor::blendRowMirrored(dst, src, n);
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
    Source source{bitmap.pixels(), bitmap.width(), bitmap.height()};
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

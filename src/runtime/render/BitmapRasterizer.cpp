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

template <typename Sample>
void blendSamples(std::uint32_t* dst, int n, const PixelTransform& color, Sample sample) {
    if (color.isIdentity()) {
        for (int k = 0; k < n; ++k) Compositor::blend(dst[k], sample(k));
        return;
    }
    for (int k = 0; k < n; ++k) Compositor::blend(dst[k], color.apply(sample(k)));
}

}  // namespace

void BitmapRasterizer::draw(const Surface& target, const BitmapData& bitmap, const Matrix& matrix,
                            const PixelTransform& color, bool smoothing) {
    Source source{bitmap.pixels(), bitmap.width(), bitmap.height()};
    if (color.isInvisible() || source.width == 0 || source.height == 0 || !isFinite(matrix)) return;
    IntRect area =
        IntRect::covering(matrix.transformRect(Rectangle(0, 0, source.width, source.height))).intersect(target.clip);
    if (area.isEmpty()) return;
    if (isUnitAxisAligned(matrix) && (!smoothing || hasWholeTranslation(matrix))) {
        drawAxisAligned(target, source, matrix, color, area);
        return;
    }
    drawAffine(target, source, matrix, color, smoothing, area);
}

void BitmapRasterizer::drawAxisAligned(const Surface& target, const Source& source, const Matrix& matrix,
                                       const PixelTransform& color, const IntRect& area) {
    AxisMap columns(matrix.a, matrix.tx);
    AxisMap rows(matrix.d, matrix.ty);
    int left = area.left, right = area.right, top = area.top, bottom = area.bottom;
    columns.clip(left, right, source.width);
    rows.clip(top, bottom, source.height);
    int n = right - left;
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* src = source.pixels + static_cast<std::ptrdiff_t>(rows.at(y)) * source.width + columns.at(left);
        std::uint32_t* dst = target.row(y) + left;
        if (!color.isIdentity())
            blendSamples(dst, n, color, [src, step = columns.step](int k) { return src[k * step]; });
        else if (columns.step > 0)
            Compositor::blendRow(dst, src, n);
        else
            Compositor::blendRowMirrored(dst, src, n);
    }
}

void BitmapRasterizer::drawAffine(const Surface& target, const Source& source, const Matrix& matrix,
                                  const PixelTransform& color, bool smoothing, const IntRect& area) {
    Matrix inverse = matrix;
    if (!inverse.invert()) return;
    if (std::fabs(inverse.a) > kMaxInverseScale || std::fabs(inverse.b) > kMaxInverseScale) return;
    const std::int64_t du = std::llround(inverse.a * kOne);
    const std::int64_t dv = std::llround(inverse.b * kOne);
    const std::int64_t widthLimit = std::int64_t{source.width} << kFractionBits;
    const std::int64_t heightLimit = std::int64_t{source.height} << kFractionBits;
    const int maxX = source.width - 1, maxY = source.height - 1;
    const double cx = area.left + 0.5;
    for (int y = area.top; y < area.bottom; ++y) {
        Point start = inverse.transformPoint(Point(cx, y + 0.5));
        if (std::fabs(start.x) > kMaxSourceCoordinate || std::fabs(start.y) > kMaxSourceCoordinate) continue;
        std::int64_t u = std::llround(start.x * kOne);
        std::int64_t v = std::llround(start.y * kOne);
        Range r = stepsInside(u, du, widthLimit, Range{0, area.width()});
        r = stepsInside(v, dv, heightLimit, r);
        if (r.first >= r.last) continue;
        u += du * r.first;
        v += dv * r.first;
        std::uint32_t* dst = target.row(y) + area.left + r.first;
        int n = static_cast<int>(r.last - r.first);
        if (!smoothing) {
            blendSamples(dst, n, color, [&](int k) {
                auto sx = static_cast<std::ptrdiff_t>((u + du * k) >> kFractionBits);
                auto sy = static_cast<std::ptrdiff_t>((v + dv * k) >> kFractionBits);
                return source.pixels[sy * source.width + sx];
            });
            continue;
        }
        blendSamples(dst, n, color, [&](int k) {
            // Bilinear between the four nearest pixel centres, clamped at the edges.
            std::int64_t su = u + du * k - kOne / 2, sv = v + dv * k - kOne / 2;
            int x0 = static_cast<int>(su >> kFractionBits), y0 = static_cast<int>(sv >> kFractionBits);
            auto fx = static_cast<std::uint32_t>((su >> 8) & 0xFF), fy = static_cast<std::uint32_t>((sv >> 8) & 0xFF);
            int xa = std::clamp(x0, 0, maxX), xb = std::clamp(x0 + 1, 0, maxX);
            const std::uint32_t* rowA = source.pixels + static_cast<std::ptrdiff_t>(std::clamp(y0, 0, maxY)) * source.width;
            const std::uint32_t* rowB = source.pixels + static_cast<std::ptrdiff_t>(std::clamp(y0 + 1, 0, maxY)) * source.width;
            return Compositor::lerp(Compositor::lerp(rowA[xa], rowA[xb], fx), Compositor::lerp(rowB[xa], rowB[xb], fx), fy);
        });
    }
}

}  // namespace rt

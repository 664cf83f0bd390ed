/*
 * Fills a path with one premultiplied colour, anti-aliased, under the non-zero winding rule. Each
 * contour is closed and turned into top-down edges sorted by top. The fill area is the edges'
 * pixel bounds clipped to the target. Each pixel row is sampled on four sub-scanlines; an
 * active-edge list gives each line's sorted crossings, and the spans where winding is non-zero add
 * coverage in 1/256-pixel units to per-row buffers. Once all four lines are done, the row is
 * flushed: each pixel's coverage becomes an alpha that scales the colour before compositing. The
 * buffers are zeroed as they are flushed.
 */
#include "PolygonRasterizer.h"

#include <algorithm>
#include <cmath>

#include "Compositor.h"

namespace rt {

namespace {

constexpr int kSubScanlines = 4;
constexpr int kSubPixel = 256;                               // horizontal cover units per pixel
// Full cover is 1024: four sub-scanlines, each adding up to 256 units per pixel.
constexpr int kFullCover = kSubScanlines * kSubPixel;        // 1024
constexpr double kCoordinateLimit = 1 << 30;

// The clamp keeps the int conversion defined for huge coordinates; fill() has already rejected
// non-finite paths.
int toPixel(double v) { return static_cast<int>(std::clamp(v, -kCoordinateLimit, kCoordinateLimit)); }

}  // namespace

void PolygonRasterizer::fill(const Path& path, std::uint32_t color, const Surface& target) {
    // A fully transparent colour or a non-finite path draws nothing.
    if ((color >> 24) == 0 || !path.isFinite()) return;
    buildEdges(path);
    IntRect area = edgeBounds().intersect(target.clip);
    if (edges_.empty() || area.isEmpty()) return;
    resetScan();
    fillAntiAliased(color, target, area);
}

void PolygonRasterizer::buildEdges(const Path& path) {
    edges_.clear();
    for (std::size_t c = 0; c < path.contourCount(); ++c) {
        auto points = path.contour(c);
        for (std::size_t i = 0; i < points.size(); ++i) {
            Point p = points[i];
            // The index wraps, so the last point joins back to the first and every contour is
            // closed.
            Point q = points[(i + 1) % points.size()];
            // A horizontal edge crosses no sample line, and skipping it also avoids dividing by a
            // zero dy.
            if (p.y == q.y) continue;
            int winding = p.y < q.y ? 1 : -1;
            // Edges are stored top-down; winding keeps the original direction, +1 when the edge
            // ran downward.
            if (winding < 0) std::swap(p, q);
            // Slope is dx per unit of y: for p = (0, 0) and q = (4, 2) it is 2.
            edges_.push_back(Edge{p.y, q.y, p.x, (q.x - p.x) / (q.y - p.y), winding});
        }
    }
    // With edges sorted by top, collectCrossings can activate them with one forward cursor.
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });
}

IntRect PolygonRasterizer::edgeBounds() const {
    if (edges_.empty()) return IntRect{};
    double left = edges_[0].xAtTop, right = left, top = edges_[0].top, bottom = edges_[0].bottom;
    for (const Edge& e : edges_) {
        double xAtBottom = e.xAtTop + e.slope * (e.bottom - e.top);
        left = std::min({left, e.xAtTop, xAtBottom});
        right = std::max({right, e.xAtTop, xAtBottom});
        top = std::min(top, e.top);
        bottom = std::max(bottom, e.bottom);
    }
    // Floor and ceil make the bounds include pixels the outline only partly covers.
    return IntRect{toPixel(std::floor(left)), toPixel(std::floor(top)), toPixel(std::ceil(right)),
                   toPixel(std::ceil(bottom))};
}

void PolygonRasterizer::resetScan() {
    active_.clear();
    nextEdge_ = 0;
}

// The crossings of the sample line y with the outline, left to right. Sample
// lines must come in increasing y between two resetScan() calls.
void PolygonRasterizer::collectCrossings(double y) {
    while (nextEdge_ < edges_.size() && edges_[nextEdge_].top <= y) active_.push_back(nextEdge_++);
    // Edges are half-open in y. An edge ending at y is dropped while the next edge starting at y
    // is added, so a shared vertex crosses once.
    std::erase_if(active_, [&](std::size_t i) { return edges_[i].bottom <= y; });
    crossings_.clear();
    for (std::size_t i : active_) {
        const Edge& e = edges_[i];
        Crossing crossing{e.xAtTop + (y - e.top) * e.slope, e.winding};
        auto at = crossings_.end();
        while (at != crossings_.begin() && (at - 1)->x > crossing.x) --at;
        crossings_.insert(at, crossing);
    }
}

template <typename SpanFn>
void PolygonRasterizer::forEachSpan(SpanFn emit) const {
    int winding = 0;
    double start = 0;
    for (const Crossing& c : crossings_) {
        int before = winding;
        winding += c.winding;
        // A span opens when the winding leaves zero and closes when it returns to zero. Two
        // overlapping contours with windings 1, 2, 1, 0 give one span.
        if (before == 0 && winding != 0) start = c.x;
        if (before != 0 && winding == 0) emit(start, c.x);
    }
}

void PolygonRasterizer::fillAntiAliased(std::uint32_t color, const Surface& target, const IntRect& area) {
    // The spans are clamped to the area, so indices up to width are written: a span ending at the
    // right edge writes index width.
    coverSteps_.assign(static_cast<std::size_t>(area.width()) + 2, 0);
    partialCover_.assign(static_cast<std::size_t>(area.width()) + 2, 0);
    for (int y = area.top; y < area.bottom; ++y) {
        // The touched range starts inverted; flushCoverage visits only the range the spans widened
        // it to.
        touchedFirst_ = area.width();
        touchedLast_ = -1;
        for (int s = 0; s < kSubScanlines; ++s) {
            // The sample lines fall at y + 0.125, 0.375, 0.625 and 0.875.
            collectCrossings(y + (s + 0.5) / kSubScanlines);
            forEachSpan([&](double from, double to) { addCoverage(from, to, area); });
        }
        flushCoverage(target.row(y), color, area);
    }
}

void PolygonRasterizer::addCoverage(double from, double to, const IntRect& area) {
    auto toUnits = [&](double x) {
        // An x becomes 1/256-pixel units from area.left, clamped to the area and rounded.
        return static_cast<int>(std::lround((std::clamp(x, double(area.left), double(area.right)) - area.left) * kSubPixel));
    };
    int start = toUnits(from), end = toUnits(to);
    if (end <= start) return;
    // Example: from 1.25 to 3.5 gives start 320 and end 896. Pixel 1 gets 192 partial units, a
    // +256 step at pixel 2 and a −256 step at pixel 3 give pixel 2 a full 256, and pixel 3 gets
    // 128 partial units.
    int first = start / kSubPixel, last = end / kSubPixel;
    if (first == last) {
        partialCover_[first] += end - start;
    } else {
        partialCover_[first] += kSubPixel - start % kSubPixel;
        coverSteps_[first + 1] += kSubPixel;
        coverSteps_[last] -= kSubPixel;
        partialCover_[last] += end % kSubPixel;
    }
    touchedFirst_ = std::min(touchedFirst_, first);
    touchedLast_ = std::max(touchedLast_, last);
}

void PolygonRasterizer::flushCoverage(std::uint32_t* row, std::uint32_t color, const IntRect& area) {
    int running = 0;
    for (int x = touchedFirst_; x <= touchedLast_; ++x) {
        running += coverSteps_[x];
        int cover = running + partialCover_[x];
        coverSteps_[x] = 0;
        partialCover_[x] = 0;
        // Index width only receives a span's zero-width right end. It is cleared like the others
        // but never drawn.
        if (x >= area.width() || cover <= 0) continue;
        // Cover is capped at full, then scaled to 0..255 with rounding: 512 units give (512 × 255
        // + 512) / 1024 = 128.
        auto alpha = static_cast<std::uint32_t>((std::min(cover, kFullCover) * 255 + kFullCover / 2) / kFullCover);
        std::uint32_t& dst = row[area.left + x];
        // At full alpha the colour goes to blend unscaled; partial cover first scales the colour
        // by alpha.
        if (alpha == 0xFF)
            Compositor::blend(dst, color);
        else if (alpha != 0)
            dst = Compositor::over(Compositor::scale(color, alpha), dst);
    }
}

}  // namespace rt

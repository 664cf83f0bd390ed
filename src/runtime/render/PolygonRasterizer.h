#pragma once

#include <cstdint>
#include <vector>

#include "Surface.h"
#include "runtime/display/Path.h"

namespace rt {

// Scanline filling of closed outlines with the non-zero winding rule,
// anti-aliased: each pixel takes the fraction of it that is covered, from four
// sub-scanlines with exact horizontal cover, so whole-pixel axis-aligned
// rectangles stay exact.
// Keeps its buffers between fills, so a fill allocates nothing once warm.
class PolygonRasterizer {
public:
    // `color` is premultiplied.
    void fill(const Path& path, std::uint32_t color, const Surface& target);

private:
    struct Edge {
        double top;
        double bottom;
        double xAtTop;
        double slope;  // dx / dy
        int winding;
    };
    struct Crossing {
        double x;
        int winding;
    };

    void buildEdges(const Path& path);
    IntRect edgeBounds() const;
    void resetScan();
    void collectCrossings(double y);
    template <typename SpanFn>
    void forEachSpan(SpanFn emit) const;
    void fillAntiAliased(std::uint32_t color, const Surface& target, const IntRect& area);
    void addCoverage(double from, double to, const IntRect& area);
    void flushCoverage(std::uint32_t* row, std::uint32_t color, const IntRect& area);

    std::vector<Edge> edges_;
    std::vector<std::size_t> active_;
    std::size_t nextEdge_ = 0;
    std::vector<Crossing> crossings_;
    // Per pixel of the row being built: full-pixel cover as differences
    // (a prefix sum gives it), and the partial cover of span ends.
    std::vector<int> coverSteps_;
    std::vector<int> partialCover_;
    int touchedFirst_ = 0;
    int touchedLast_ = -1;
};

}  // namespace rt

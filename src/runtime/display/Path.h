#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "runtime/geom/Point.h"

namespace rt {

// Closed outlines in target space, filled together. Reused between draws so
// that its storage is allocated once.
class Path {
public:
    void clear();
    void beginContour();
    void add(const Point& p) { points_.push_back(p); }

    std::size_t contourCount() const { return starts_.size(); }
    std::span<const Point> contour(std::size_t i) const;
    bool isFinite() const;

private:
    std::vector<Point> points_;
    std::vector<std::size_t> starts_;
};

}  // namespace rt

/*
 * Stores every contour's points in one array and each contour's starting index in another, so a
 * contour is the slice up to the next start.
 */
#include "Path.h"

#include <algorithm>
#include <cmath>

namespace rt {

// Vector clear keeps capacity, so reuse does not reallocate.
void Path::clear() {
    points_.clear();
    starts_.clear();
}

void Path::beginContour() { starts_.push_back(points_.size()); }

// The last contour runs to the end of points_; i must be below contourCount().
std::span<const Point> Path::contour(std::size_t i) const {
    std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : points_.size();
    return std::span<const Point>(points_).subspan(starts_[i], end - starts_[i]);
}

bool Path::isFinite() const {
    return std::all_of(points_.begin(), points_.end(),
                       [](const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

}  // namespace rt

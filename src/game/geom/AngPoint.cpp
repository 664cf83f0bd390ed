#include "game/geom/AngPoint.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {
// Exact: a turned rectangle's corners swing by these, not by the rounded pair
// of AngleFactors.h that skins, effects and shots share.
constexpr double kExactRadiansPerDegree = std::numbers::pi / 180;
constexpr double kExactDegreesPerRadian = 180 / std::numbers::pi;
}  // namespace

AngPoint::AngPoint(double x, double y, double cx, double cy)
    : BPoint(x, y),
      length(std::sqrt((y - cy) * (y - cy) + (x - cx) * (x - cx))),
      _ang(kExactDegreesPerRadian * std::atan2(y - cy, x - cx)) {}

void AngPoint::rotate(double angle, double cx, double cy) {
    const double r = kExactRadiansPerDegree * (angle + _ang);
    x = std::cos(r) * length + cx;
    y = std::sin(r) * length + cy;
}

}  // namespace game

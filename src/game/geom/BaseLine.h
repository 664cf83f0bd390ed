#pragma once

#include <limits>
#include <optional>

#include "runtime/geom/Point.h"

namespace game {

// Horizontal and near-vertical lines lean on IEEE infinities and NaN
// (a slope of 0 has the perpendicular slope -infinity).
static_assert(std::numeric_limits<double>::is_iec559, "BaseLine needs IEEE doubles");

// The line y = k·x + b; ak is the slope of its perpendiculars.
class BaseLine {
public:
    double k = 0;
    double ak = 1;
    double b = 0;

    explicit BaseLine(double slope = 0, double intercept = 0);

    void setKB(double slope = 0, double intercept = 0);
    // The line through (px, py) at `angle` radians.
    void setByLazer(double px, double py, double angle);
    double getX(double py) const;
    double getY(double px) const;
    // The perpendicular through (px, py). Its own ak stays that of a fresh line.
    BaseLine getALineAt(double px, double py) const;
    // Nothing when the slopes are exactly equal, parallel or the same line.
    std::optional<rt::Point> getPointWithLine(const BaseLine& line) const;
};

}  // namespace game

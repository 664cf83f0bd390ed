/*
 * Keeps a line as slope k and intercept b, recomputing the perpendicular slope ak each time k is
 * set, so getALineAt builds a perpendicular without dividing again.
 */
#include "game/geom/BaseLine.h"

#include <cmath>

namespace game {

namespace {
double perpendicularSlope(double slope) { return -1 / slope; }
}  // namespace

BaseLine::BaseLine(double slope, double intercept) { setKB(slope, intercept); }

void BaseLine::setKB(double slope, double intercept) {
    k = slope;
    b = intercept;
    ak = perpendicularSlope(k);
}

void BaseLine::setByLazer(double px, double py, double angle) {
    k = std::tan(angle);
    b = py - k * px;
    ak = perpendicularSlope(k);
}

double BaseLine::getX(double py) const { return (py - b) / k; }

double BaseLine::getY(double px) const { return k * px + b; }

BaseLine BaseLine::getALineAt(double px, double py) const {
    BaseLine perpendicular;
    perpendicular.k = ak;
    perpendicular.b = py - ak * px;
    return perpendicular;
}

std::optional<rt::Point> BaseLine::getPointWithLine(const BaseLine& line) const {
    if (k == line.k) return std::nullopt;
    // Solves k·x + b = line.k·x + line.b: y = x and y = -x + 2 give x = 2 / 2 = 1, so the point is
    // (1, 1).
    const double px = (line.b - b) / (k - line.k);
    return rt::Point(px, k * px + b);
}

}  // namespace game

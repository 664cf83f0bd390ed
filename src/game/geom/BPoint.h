#pragma once

namespace game {

class BPoint {
public:
    double x;
    double y;

    explicit BPoint(double px = 0, double py = 0) : x(px), y(py) {}

    // Always a plain point, also when called on a derived point.
    BPoint clone() const { return BPoint(x, y); }
};

}  // namespace game

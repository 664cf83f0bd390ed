#pragma once

#include <cmath>

namespace contentgen {

// A point or an offset in a frame's own space: x to the right, y downward.
struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    Point operator*(double s) const { return {x * s, y * s}; }
    double length() const { return std::hypot(x, y); }

    // The unit vector at `degrees` from the x axis toward the y axis (clockwise on screen).
    static Point polar(double degrees, double length = 1) {
        const double radians = degrees * M_PI / 180;
        return {std::cos(radians) * length, std::sin(radians) * length};
    }
};

}  // namespace contentgen

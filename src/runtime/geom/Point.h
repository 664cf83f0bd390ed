/*
 * A plain pair of double coordinates; length() is its distance from the origin by hypot.
 */
#pragma once

#include <cmath>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;

    Point() = default;
    Point(double px, double py) : x(px), y(py) {}

    double length() const { return std::hypot(x, y); }
    bool operator==(const Point&) const = default;
};

}  // namespace rt

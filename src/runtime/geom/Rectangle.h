#pragma once

#include "Point.h"

namespace rt {

// x, y is the top-left corner; width and height may be zero or negative.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Rectangle() = default;
    Rectangle(double rx, double ry, double w, double h) : x(rx), y(ry), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }

    Rectangle clone() const { return *this; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool containsPoint(const Point& p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // Smallest rectangle holding both; an empty side is ignored.
    Rectangle unionWith(const Rectangle& other) const;

    bool operator==(const Rectangle&) const = default;
};

}  // namespace rt

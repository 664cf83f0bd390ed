/*
 * Computes a vector item's bounds: a polygon from its vertices, every other kind from its box,
 * then widened for a stroke.
 */
#include "VectorItem.h"

#include <algorithm>

namespace rt {

Rectangle VectorItem::bounds() const {
    Rectangle r = box;
    if (kind == Kind::Polygon) {
        // An empty polygon answers a default Rectangle, and its stroke is not added.
        if (points.empty()) return Rectangle();
        double l = points[0].x, t = points[0].y, rr = l, b = t;
        for (const Point& p : points) {
            l = std::min(l, p.x);
            t = std::min(t, p.y);
            rr = std::max(rr, p.x);
            b = std::max(b, p.y);
        }
        r = Rectangle(l, t, rr - l, b - t);
    }
    if (stroke) {
        double h = strokeWidth / 2;
        // Example: box 0,0,10,10 with strokeWidth 2 gives -1,-1,12,12.
        r = Rectangle(r.x - h, r.y - h, r.width + strokeWidth, r.height + strokeWidth);
    }
    return r;
}

}  // namespace rt

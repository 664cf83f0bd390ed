/*
 * Converts vector items into closed polygon contours appended to a Path in target space.
 * appendFill adds one area contour per item, and appendStroke adds an outer ring plus an inner
 * hole for rectangles and ellipses, or a disc at each vertex and a band along each edge for
 * polygons. Winding is set in two places: addContour reverses points by their signed area, and
 * addEllipse picks the direction of its angle. segmentsFor picks an ellipse's vertex count from
 * its radius scaled by the matrix.
 */
#include "Outliner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace rt {

namespace {

// Largest distance, in target pixels, between a curve and its flattening.
constexpr double kFlatness = 0.2;

// Takes the smaller of each pair of edges as the origin and the absolute size, so a box given with
// a negative width or height covers the same area with a positive size.
Rectangle normalized(const Rectangle& r) {
    return Rectangle(std::min(r.x, r.right()), std::min(r.y, r.bottom()), std::fabs(r.width), std::fabs(r.height));
}

// A negative amount shrinks the box, and the size can go below zero: a box 10 wide inflated by -6
// is -2 wide.
Rectangle inflated(const Rectangle& r, double by) {
    return Rectangle(r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by);
}

// Shoelace formula, wrapping from the last point back to the first. For the square
// (0,0),(1,0),(1,1),(0,1) the terms are 0, 1, 1 and 0, giving 2 / 2 = 1.
double signedArea(std::span<const Point> points) {
    double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        const Point& q = points[(i + 1) % points.size()];
        sum += p.x * q.y - q.x * p.y;
    }
    return sum / 2;
}

// Length of each column vector of the matrix; for a scale of 2 along x and 3 along y this gives 3,
// so flattening is sized for the most stretched axis.
double largestScale(const Matrix& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

// A NaN width fails the comparison, so it counts as no stroke.
bool hasStroke(const VectorItem& item) { return item.stroke && item.strokeWidth > 0; }

}  // namespace

void Outliner::appendFill(const VectorItem& item, const Matrix& matrix, Path& path) {
    switch (item.kind) {
        case VectorItem::Kind::Rectangle:
            addRectangle(path, matrix, normalized(item.box), false);
            return;
        case VectorItem::Kind::Ellipse: {
            Rectangle box = normalized(item.box);
            // The larger radius sets the vertex count, so the flatter side of the ellipse is not
            // undersampled.
            addEllipse(path, matrix, box, segmentsFor(std::max(box.width, box.height) / 2, matrix), false);
            return;
        }
        case VectorItem::Kind::Polygon:
            // Fewer than three points enclose no area, so nothing is added.
            if (item.points.size() >= 3) addContour(path, matrix, item.points, false);
            return;
    }
}

void Outliner::appendStroke(const VectorItem& item, const Matrix& matrix, Path& path) {
    if (!hasStroke(item)) return;
    double half = item.strokeWidth / 2;
    Rectangle box = normalized(item.box);
    // Shrunk by half the stroke on each side; when the stroke is wider than the box this rectangle
    // is empty and only the outer contour is drawn, solid.
    Rectangle inner = inflated(box, -half);
    switch (item.kind) {
        case VectorItem::Kind::Rectangle:
            addRectangle(path, matrix, inflated(box, half), false);
            // The inner contour winds the other way, so the non-zero rule leaves the inside of the
            // ring unfilled.
            if (!inner.isEmpty()) addRectangle(path, matrix, inner, true);
            return;
        case VectorItem::Kind::Ellipse: {
            Rectangle outer = inflated(box, half);
            // Sized from the outer ring and reused for the inner one, so both rings put their
            // vertices at the same angles.
            int segments = segmentsFor(std::max(outer.width, outer.height) / 2, matrix);
            addEllipse(path, matrix, outer, segments, false);
            if (!inner.isEmpty()) addEllipse(path, matrix, inner, segments, true);
            return;
        }
        case VectorItem::Kind::Polygon:
            addPolygonStroke(path, matrix, item.points, half);
            return;
    }
}

void Outliner::addRectangle(Path& path, const Matrix& m, const Rectangle& r, bool hole) {
    std::array<Point, 4> corners{Point(r.left(), r.top()), Point(r.right(), r.top()), Point(r.right(), r.bottom()),
                                 Point(r.left(), r.bottom())};
    addContour(path, m, corners, hole);
}

void Outliner::addEllipse(Path& path, const Matrix& m, const Rectangle& box, int segments, bool hole) {
    // Vertices slightly outside the curve give the polygon the ellipse's own area.
    double step = 2 * std::numbers::pi / segments;
    // An inscribed n-gon covers step / sin(step) times less area than the curve, so each radius is
    // scaled by the square root of that ratio. With 8 segments, step is about 0.785, sin(step)
    // about 0.707, and the radius is scaled by about 1.054.
    double areaKeeping = std::sqrt(step / std::sin(step));
    double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
    double rx = box.width / 2 * areaKeeping, ry = box.height / 2 * areaKeeping;
    // Negative angles walk the ellipse the other way, which turns a hole against the areas.
    double direction = hole ? -1 : 1;
    path.beginContour();
    for (int i = 0; i < segments; ++i) {
        double angle = direction * step * i;
        path.add(m.transformPoint(Point(cx + rx * std::cos(angle), cy + ry * std::sin(angle))));
    }
}

// Adds the contour turning the way of an area (or of a hole), whichever way it was given.
void Outliner::addContour(Path& path, const Matrix& m, std::span<const Point> local, bool hole) {
    // Reverses an area given clockwise (negative signed area) and a hole given counter-clockwise.
    // An area or hole already facing the right way is kept in order.
    bool reverse = (signedArea(local) < 0) != hole;
    path.beginContour();
    for (std::size_t i = 0; i < local.size(); ++i)
        path.add(m.transformPoint(local[reverse ? local.size() - 1 - i : i]));
}

// Every contour here is an area, so where the vertex discs and edge bands overlap the non-zero
// rule fills them once. Edges wrap from the last point back to the first, so the stroke is closed.
void Outliner::addPolygonStroke(Path& path, const Matrix& m, std::span<const Point> points, double halfWidth) {
    int joinSegments = segmentsFor(halfWidth, m);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        const Point& q = points[(i + 1) % points.size()];
        addEllipse(path, m, Rectangle(p.x - halfWidth, p.y - halfWidth, 2 * halfWidth, 2 * halfWidth), joinSegments,
                   false);
        double length = std::hypot(q.x - p.x, q.y - p.y);
        // An edge of zero length has no direction for its normal, and dividing by its length would
        // fail; the disc at its vertex already covers it.
        if (length == 0) continue;
        // The edge's unit normal times the half width. For p (0,0), q (4,0) and a half width of 1
        // this gives (0,1), and the band is (0,1),(4,1),(4,-1),(0,-1).
        double nx = -(q.y - p.y) / length * halfWidth, ny = (q.x - p.x) / length * halfWidth;
        std::array<Point, 4> band{Point(p.x + nx, p.y + ny), Point(q.x + nx, q.y + ny), Point(q.x - nx, q.y - ny),
                                  Point(p.x - nx, p.y - ny)};
        addContour(path, m, band, false);
    }
}

// A chord at angle step 2π/n lies about r·π²/(2n²) inside the curve, so keeping that within
// kFlatness needs n ≥ π·sqrt(r / (2·kFlatness)). A radius of 10 at scale 1 gives π·5 = 15.7,
// rounded up to 16. A radius of 1 gives 5, which is raised to 8.
int Outliner::segmentsFor(double radius, const Matrix& m) {
    double onTarget = radius * largestScale(m);
    // Also catches zero, negative and NaN radii or scales.
    if (!(onTarget > 0)) return 8;
    // Capping the radius keeps the square root finite; the result is clamped to 256 anyway.
    double needed = std::ceil(std::numbers::pi * std::sqrt(std::min(onTarget, 1e6) / (2 * kFlatness)));
    int segments = std::clamp(static_cast<int>(needed), 8, 256);
    // Rounds up to the next multiple of 4, so 17 becomes 20 and 256 stays 256.
    return (segments + 3) / 4 * 4;  // a multiple of 4 keeps the ellipse symmetric
}

}  // namespace rt

#pragma once

#include <span>

#include "Path.h"
#include "VectorItem.h"
#include "runtime/geom/Matrix.h"

namespace rt {

// Turns vector items into closed outlines in target space. Every contour that
// adds area turns the same way and every hole turns the other way, so the
// non-zero rule fills the union of the parts. Curves are flattened finely
// enough for their size on the target.
class Outliner {
public:
    static void appendFill(const VectorItem& item, const Matrix& matrix, Path& path);
    // The stroke centred on the outline: rectangles and ellipses as rings,
    // polygons as one band per edge with round joins at the vertices.
    static void appendStroke(const VectorItem& item, const Matrix& matrix, Path& path);

private:
    static void addRectangle(Path& path, const Matrix& m, const Rectangle& r, bool hole);
    static void addEllipse(Path& path, const Matrix& m, const Rectangle& box, int segments, bool hole);
    static void addContour(Path& path, const Matrix& m, std::span<const Point> local, bool hole);
    static void addPolygonStroke(Path& path, const Matrix& m, std::span<const Point> points, double halfWidth);
    static int segmentsFor(double radius, const Matrix& m);
};

}  // namespace rt

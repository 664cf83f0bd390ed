/*
 * Implements the 2-D affine matrix: building it from scale and rotation, composing, inverting, and
 * mapping points and rectangles. A point maps as x' = a·x + c·y + tx and y' = b·x + d·y + ty.
 */
#include "Matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

Matrix Matrix::fromTransform(double scaleX, double scaleY, double rotationDegrees, double x, double y) {
    double r = rotationDegrees * std::numbers::pi / 180.0;
    double cs = std::cos(r);
    double sn = std::sin(r);
    // Only whole multiples of 90 degrees, negative ones included, are snapped. At 90 degrees cos
    // comes out near 6e-17 and rounds to 0.
    if (std::fmod(rotationDegrees, 90.0) == 0) {
        // Exact quarter turns keep their pixels exact.
        cs = std::round(cs);
        sn = std::round(sn);
    }
    // Example: scaleX 2, scaleY 3 and rotation 90 give a=0, b=2, c=-3, d=0.
    return Matrix(cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y);
}

// The result applies this first, then m, so it maps p to m(this(p)).
void Matrix::concat(const Matrix& m) {
    *this = Matrix(a * m.a + b * m.c, a * m.b + b * m.d,
                   c * m.a + d * m.c, c * m.b + d * m.d,
                   tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty);
}

// The result applies inner first, then this.
Matrix Matrix::after(const Matrix& inner) const {
    Matrix result = inner;
    result.concat(*this);
    return result;
}

bool Matrix::invert() {
    double det = a * d - b * c;
    // A singular or non-finite matrix is left unchanged, and the call answers false.
    if (det == 0 || !std::isfinite(det)) return false;
    Matrix inv(d / det, -b / det, -c / det, a / det,
               (c * ty - d * tx) / det, (b * tx - a * ty) / det);
    *this = inv;
    return true;
}

Matrix Matrix::inverted() const {
    Matrix m = *this;
    // The result of invert is ignored, so a singular matrix comes back as an unchanged copy.
    m.invert();
    return m;
}

Point Matrix::transformPoint(const Point& p) const {
    return Point(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty);
}

Point Matrix::deltaTransformPoint(const Point& p) const {
    return Point(a * p.x + c * p.y, b * p.x + d * p.y);
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
    // The result is the axis-aligned box around the four mapped corners. Under rotation it is
    // larger than the rotated rectangle itself.
    Point corners[4] = {transformPoint({r.left(), r.top()}), transformPoint({r.right(), r.top()}),
                        transformPoint({r.left(), r.bottom()}), transformPoint({r.right(), r.bottom()})};
    double l = corners[0].x, t = corners[0].y, rr = corners[0].x, bb = corners[0].y;
    for (const Point& p : corners) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        rr = std::max(rr, p.x);
        bb = std::max(bb, p.y);
    }
    return Rectangle(l, t, rr - l, bb - t);
}

}  // namespace rt

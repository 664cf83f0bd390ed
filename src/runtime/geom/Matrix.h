#pragma once

#include "Point.h"
#include "Rectangle.h"

namespace rt {

// A 2-D affine matrix:
//   x' = a·x + c·y + tx
//   y' = b·x + d·y + ty
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double ma, double mb, double mc, double md, double mtx, double mty)
        : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty) {}

    // Scale, then rotation (degrees, clockwise on screen), then translation.
    static Matrix fromTransform(double scaleX, double scaleY, double rotationDegrees, double x, double y);

    void identity() { *this = Matrix(); }
    // Applies `other` after this matrix: this = this × other.
    void concat(const Matrix& other);
    // This matrix applied after `inner`: the matrix that maps through inner, then this.
    Matrix after(const Matrix& inner) const;
    // False, leaving the matrix unchanged, when it cannot be inverted.
    bool invert();
    Matrix inverted() const;
    Point transformPoint(const Point& p) const;
    Point deltaTransformPoint(const Point& p) const;
    // Axis-aligned bounds of a transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const;

    bool operator==(const Matrix&) const = default;
};

}  // namespace rt

#pragma once

#include "image/Point.h"

namespace contentgen {

// A 2-D affine map, x' = a x + c y + tx, y' = b x + d y + ty. Composed with
// `then`, so a.then(b) maps through a first.
class Affine {
public:
    Affine() = default;

    static Affine translation(Point offset);
    static Affine rotation(double degrees, Point pivot = {});
    static Affine scaling(double sx, double sy, Point pivot = {});

    Affine then(const Affine& next) const;
    Point apply(Point p) const { return {a_ * p.x + c_ * p.y + tx_, b_ * p.x + d_ * p.y + ty_}; }

    // Keeps axis-aligned boxes axis-aligned (no rotation or shear).
    bool axisAligned() const { return b_ == 0 && c_ == 0; }
    double scaleX() const { return a_; }
    double scaleY() const { return d_; }

private:
    Affine(double a, double b, double c, double d, double tx, double ty)
        : a_(a), b_(b), c_(c), d_(d), tx_(tx), ty_(ty) {}

    double a_ = 1, b_ = 0, c_ = 0, d_ = 1, tx_ = 0, ty_ = 0;
};

}  // namespace contentgen

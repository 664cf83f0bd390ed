/*
 * Builds translation, rotation and scaling maps and composes them; rotation and scaling about a
 * pivot move the pivot to the origin, apply the linear part, then move it back.
 */
#include "image/Affine.h"

#include <cmath>

namespace contentgen {

Affine Affine::translation(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }

Affine Affine::rotation(double degrees, Point pivot) {
    const double r = degrees * M_PI / 180;
    const double cs = std::cos(r);
    const double sn = std::sin(r);
    return translation(pivot * -1).then({cs, sn, -sn, cs, 0, 0}).then(translation(pivot));
}

Affine Affine::scaling(double sx, double sy, Point pivot) {
    return translation(pivot * -1).then({sx, 0, 0, sy, 0, 0}).then(translation(pivot));
}

Affine Affine::then(const Affine& n) const {
    // Applies n after this map, so translation({1,0}).then(scaling(2,2)) sends (0,0) to (1,0) and
    // then to (2,0).
    return {n.a_ * a_ + n.c_ * b_, n.b_ * a_ + n.d_ * b_, n.a_ * c_ + n.c_ * d_,
            n.b_ * c_ + n.d_ * d_, n.a_ * tx_ + n.c_ * ty_ + n.tx_, n.b_ * tx_ + n.d_ * ty_ + n.ty_};
}

}  // namespace contentgen

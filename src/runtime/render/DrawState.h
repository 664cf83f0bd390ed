#pragma once

#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"

namespace rt {

// How content reaches the target: its matrix into target space and
// the colour transform of its whole subtree, with every object alpha folded
// into the alpha multiplier.
struct DrawState {
    Matrix matrix;
    ColorTransform color;

    DrawState() = default;
    DrawState(const Matrix& m, const ColorTransform& c = ColorTransform(), double alpha = 1);

    // A child inside this state: its own matrix applies first, then ours; its
    // colour transform and alpha apply first, then ours. The alpha is clamped
    // to [0, 1] here, at drawing time (NaN counts as 0); the stored property
    // is never touched.
    DrawState child(const Matrix& local, const ColorTransform& localColor = ColorTransform(),
                    double alpha = 1) const;
};

}  // namespace rt

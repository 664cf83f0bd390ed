/*
 * Builds draw states by composing matrices and colour transforms, with alpha clamped as it is
 * folded in.
 */
#include "DrawState.h"

#include <algorithm>

namespace rt {

namespace {

// NaN fails alpha > 0 and gives 0, as a negative does; 2 gives 1.
double clampedAlpha(double alpha) { return alpha > 0 ? std::min(alpha, 1.0) : 0.0; }

ColorTransform withAlpha(ColorTransform color, double alpha) {
    color.alphaMultiplier *= clampedAlpha(alpha);
    return color;
}

}  // namespace

DrawState::DrawState(const Matrix& m, const ColorTransform& c, double alpha) : matrix(m), color(withAlpha(c, alpha)) {}

DrawState DrawState::child(const Matrix& local, const ColorTransform& localColor, double alpha) const {
    DrawState state;
    state.matrix = matrix.after(local);
    // The child's colour, with its clamped alpha folded in, is composed with the parent's.
    state.color = color.after(withAlpha(localColor, alpha));
    return state;
}

}  // namespace rt

#pragma once

#include "PixelTransform.h"
#include "Surface.h"
#include "runtime/display/BitmapData.h"
#include "runtime/geom/Matrix.h"

namespace rt {

// Draws a bitmap through a matrix. Target pixel (i, j) takes the source at
// inverse(matrix) × (i + 0.5, j + 0.5): nearest neighbour by default, bilinear
// when smoothing is asked. Whole-pixel translations are exact copies. Only
// target pixels whose centre maps inside the source are touched, and no read
// ever leaves the source.
class BitmapRasterizer {
public:
    static void draw(const Surface& target, const BitmapData& source, const Matrix& matrix,
                     const PixelTransform& color, bool smoothing);
};

}  // namespace rt

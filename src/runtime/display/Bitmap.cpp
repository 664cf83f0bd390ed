/*
 * Bounds are the data's whole rectangle mapped through the given matrix, or empty without live
 * data.
 */
#include "Bitmap.h"

namespace rt {

Rectangle Bitmap::contentBounds(const Matrix& toSpace) const {
    if (!bitmapData_ || bitmapData_->disposed()) return Rectangle();
    return boundsOf(bitmapData_->rect(), toSpace);
}

}  // namespace rt

/*
 * Reads and writes the owning display object's matrix and colour transform fields directly. Each
 * write also sets that object's flag marking the value as written by code.
 */
#include "Transform.h"

#include "DisplayObject.h"

namespace rt {

Matrix Transform::matrix() const { return object_.matrix_; }

void Transform::setMatrix(const Matrix& matrix) {
    object_.setMatrixWhole(matrix);
    object_.transformWrittenByCode_ = true;
}

ColorTransform Transform::colorTransform() const { return object_.colorTransform_; }

void Transform::setColorTransform(const ColorTransform& colorTransform) {
    object_.colorTransform_ = colorTransform;
    object_.colorWrittenByCode_ = true;
}

Matrix Transform::concatenatedMatrix() const { return object_.concatenatedMatrix(); }

}  // namespace rt

#pragma once

#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"

namespace rt {

class DisplayObject;

// The `transform` property: the object's matrix and colour transform, read and
// written as whole values (obj->transform().setMatrix(other->transform().matrix())).
class Transform {
public:
    explicit Transform(DisplayObject& object) : object_(object) {}

    Matrix matrix() const;
    void setMatrix(const Matrix& matrix);
    ColorTransform colorTransform() const;
    void setColorTransform(const ColorTransform& colorTransform);
    // From the object's space to its root's (the stage's, when on the stage).
    Matrix concatenatedMatrix() const;

private:
    DisplayObject& object_;
};

}  // namespace rt

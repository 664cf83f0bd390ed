#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Transform.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace rt {

class DisplayObjectContainer;
class Stage;
class Symbol;

// A node of the display list. Held by shared_ptr; a parent owns its children
// and is pointed back to without ownership.
//
// x, y, scaleX, scaleY, rotation (degrees) and alpha read back as set, except
// that rotation reads back normalised into (-180, 180]. The matrix is scale,
// then rotation, then translation; a matrix set whole is decomposed so that a
// mirror reads as a negative scaleX. alpha is the colour transform's alpha
// multiplier.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return matrix_.tx; }
    void setX(double value);
    double y() const { return matrix_.ty; }
    void setY(double value);
    double scaleX() const { return scaleX_; }
    void setScaleX(double value);
    double scaleY() const { return scaleY_; }
    void setScaleY(double value);
    double rotation() const;
    void setRotation(double degrees);
    double alpha() const { return colorTransform_.alphaMultiplier; }
    void setAlpha(double value);
    bool visible() const { return visible_; }
    void setVisible(bool value) { visible_ = value; }
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool value) { mouseEnabled_ = value; }

    // The size of the bounds in the parent's space; writing one rescales.
    double width() const;
    virtual void setWidth(double value);
    double height() const;
    virtual void setHeight(double value);

    Transform transform() { return Transform(*this); }
    const Matrix& matrix() const { return matrix_; }
    const ColorTransform& colorTransform() const { return colorTransform_; }

    DisplayObjectContainer* parent() const { return parent_; }
    // The stage this object is on, or null when it is not on one.
    Stage* stage() const;

    // The bounds of this object's content in the space of targetSpace (this
    // object's own space when null). Empty content gives (0, 0, 0, 0).
    // Invisible children count, so hiding a part leaves the size alone.
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    Point localToGlobal(const Point& point) const;
    Point globalToLocal(const Point& point) const;
    // Whether a point in stage coordinates (off the stage: the root's) falls
    // within the bounds or, with shapeFlag, on what the object draws.
    // Invisible children count, as for getBounds.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;

    // Extra per-instance properties authored on the instance, such as a level
    // button's "num". propNumber reads the text as a number: NaN when absent.
    bool hasProp(std::string_view key) const;
    std::string prop(std::string_view key) const;
    double propNumber(std::string_view key) const;
    void setProp(std::string key, std::string value);
    void setProp(std::string key, double value);

    // The library symbol this object was made from, or null.
    const Symbol* symbol() const { return symbol_.get(); }

protected:
    EventDispatcher* bubbleParent() const override;
    // Content bounds under `toSpace` (this object's space to the target space);
    // empty when there is none.
    virtual Rectangle contentBounds(const Matrix& toSpace) const;
    // Bounds in the object's own space.
    Rectangle localBounds() const { return contentBounds(Matrix()); }
    // A child's (or a button state's) bounds, given this object's `toSpace`.
    static Rectangle boundsOfChild(const DisplayObject& child, const Matrix& toSpace) {
        return child.contentBounds(toSpace.after(child.matrix_));
    }
    // Axis-aligned bounds of a local rectangle; exact for axis-aligned matrices.
    static Rectangle boundsOf(const Rectangle& local, const Matrix& toSpace);

private:
    friend class Transform;
    friend class DisplayObjectContainer;
    friend class MovieClip;
    friend class Symbol;

    Matrix concatenatedMatrix() const;
    // The scale along one axis that makes the bounds span `value` on it, keeping
    // the rotation and the other scale; none when there is nothing to scale.
    std::optional<double> scaleToSpan(double value, bool horizontal) const;
    void setMatrixWhole(const Matrix& matrix);
    void recompose();
    // The timeline's writes: they never count as code having moved the object.
    // Authored scale and rotation, when given, read back exactly as written.
    using ScaleRotation = std::array<double, 3>;
    void applyPlacement(const Matrix& matrix, const std::optional<ScaleRotation>& parts, double alpha);

    std::string name_;
    Matrix matrix_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    ColorTransform colorTransform_;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    DisplayObjectContainer* parent_ = nullptr;
    std::map<std::string, std::string, std::less<>> props_;
    std::shared_ptr<const Symbol> symbol_;

    // Timeline bookkeeping: which timeline placed this object, under which key,
    // and whether code has since written its transform or colour.
    const DisplayObjectContainer* placedBy_ = nullptr;
    std::string placementKey_;
    bool transformWrittenByCode_ = false;
    bool colorWrittenByCode_ = false;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace rt

/*
 * Keeps each object's transform both as a matrix and as the scaleX, scaleY and rotation it came
 * from. The setters rewrite the parts and recompose the matrix, while a matrix set whole is
 * decomposed back into parts. Code writes set flags that stop applyPlacement, the timeline's
 * write, from overwriting what code changed. Bounds, hit tests and point conversions walk the
 * parent chain to compose matrices, then pass them to the virtual contentBounds that subclasses
 * override.
 */
#include "DisplayObject.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "DisplayObjectContainer.h"
#include "HitTest.h"
#include "Stage.h"
#include "runtime/core/Number.h"

namespace rt {

namespace {

// Numbers default names from instance1 upward; it is never decremented, so each run's names are
// distinct.
std::uint64_t instanceCount = 0;

double degrees(double radians) { return radians * (180.0 / std::numbers::pi); }

double normalisedDegrees(double value) {
    // NaN and infinities pass through unchanged.
    if (!std::isfinite(value)) return value;
    double r = std::fmod(value, 360.0);
    // fmod keeps the value's sign: -190 becomes 170, 540 stays 180 and -180 becomes 180, all
    // within (-180, 180].
    if (r > 180) r -= 360;
    else if (r <= -180) r += 360;
    // fmod(-360, 360) is -0, and adding 0.0 turns it into +0.
    return r + 0.0;  // no negative zero
}

// The scale along one axis that makes the bounds span `target` on that axis:
// span = |s * cosine| * ownExtent + otherPart, where otherPart comes from the other axis.
double solveScale(double target, double cosine, double ownExtent, double otherPart, double current) {
    // For target 200, cosine 0.6, ownExtent 100 and otherPart 80, the result is (200 - 80) / 60 =
    // 2. If the other axis already spans more than the target, the result clamps to 0. The sign of
    // the current scale is kept, so a mirrored object stays mirrored.
    double magnitude = std::fabs(cosine) > 1e-12 ? std::max(0.0, (target - otherPart) / (std::fabs(cosine) * ownExtent))
                                                 : target / ownExtent;
    return current < 0 ? -magnitude : magnitude;
}

}  // namespace

DisplayObject::DisplayObject() : name_("instance" + std::to_string(++instanceCount)) {}

void DisplayObject::setX(double value) {
    matrix_.tx = value;
    // Moving counts as a code write, so later timeline placements leave the transform alone.
    transformWrittenByCode_ = true;
}

void DisplayObject::setY(double value) {
    matrix_.ty = value;
    transformWrittenByCode_ = true;
}

void DisplayObject::setScaleX(double value) {
    scaleX_ = value;
    // recompose rebuilds the whole matrix from the stored parts, keeps tx and ty, and marks a code
    // write.
    recompose();
}

void DisplayObject::setScaleY(double value) {
    scaleY_ = value;
    recompose();
}

// Stored as set, so a rotation of 370 composes as 370 but reads back as 10.
double DisplayObject::rotation() const { return normalisedDegrees(rotation_); }

void DisplayObject::setRotation(double value) {
    rotation_ = value;
    recompose();
}

void DisplayObject::setAlpha(double value) {
    colorTransform_.alphaMultiplier = value;
    colorWrittenByCode_ = true;
}

void DisplayObject::recompose() {
    matrix_ = Matrix::fromTransform(scaleX_, scaleY_, rotation_, matrix_.tx, matrix_.ty);
    transformWrittenByCode_ = true;
}

void DisplayObject::setMatrixWhole(const Matrix& m) {
    matrix_ = m;
    // The scale sizes are the column lengths. A negative determinant means a mirror, which goes to
    // scaleX, with the angle taken from the negated first column: a = -1, d = 1 gives scaleX -1,
    // scaleY 1 and rotation 0. Unlike recompose, this does not mark a code write.
    double sx = std::hypot(m.a, m.b);
    double sy = std::hypot(m.c, m.d);
    bool mirrored = m.a * m.d - m.b * m.c < 0;
    scaleX_ = mirrored ? -sx : sx;
    scaleY_ = sy;
    // If the first column has collapsed, the angle comes from the second; if both have, rotation
    // is 0.
    if (sx != 0) rotation_ = mirrored ? degrees(std::atan2(-m.b, -m.a)) : degrees(std::atan2(m.b, m.a));
    else if (sy != 0) rotation_ = degrees(std::atan2(-m.c, m.d));
    else rotation_ = 0;
}

void DisplayObject::applyPlacement(const Matrix& matrix, const std::optional<ScaleRotation>& parts, double alpha) {
    // Once a flag-setting setter has run, the timeline no longer moves the object. Alpha is
    // tracked on its own flag.
    if (!transformWrittenByCode_) {
        setMatrixWhole(matrix);
        if (parts) {
            // The authored parts replace the decomposed ones. Authored scaleY -1 with rotation 180
            // gives the same matrix as scaleX -1 with rotation 0, and the authored split is the
            // one kept.
            scaleX_ = (*parts)[0];
            scaleY_ = (*parts)[1];
            rotation_ = (*parts)[2];
        }
    }
    if (!colorWrittenByCode_) colorTransform_.alphaMultiplier = alpha;
}

// Content bounds under this object's own matrix, so the size is measured in the parent's space.
double DisplayObject::width() const { return contentBounds(matrix_).width; }

double DisplayObject::height() const { return contentBounds(matrix_).height; }

std::optional<double> DisplayObject::scaleToSpan(double value, bool horizontal) const {
    // Works from the local bounds and from turn.a and turn.b of the rotation-only matrix. The
    // target axis's extent is scaled by |turn.a|, and the other axis adds |otherScale * turn.b|
    // times its extent.
    Rectangle local = localBounds();
    double own = horizontal ? local.width : local.height;
    // With no extent on this axis there is nothing to scale, so setWidth and setHeight leave the
    // object unchanged.
    if (own <= 0) return std::nullopt;
    double across = std::max(horizontal ? local.height : local.width, 0.0);
    Matrix turn = Matrix::fromTransform(1, 1, rotation_, 0, 0);
    double fromAcross = std::fabs((horizontal ? scaleY_ : scaleX_) * turn.b) * across;
    return solveScale(value, turn.a, own, fromAcross, horizontal ? scaleX_ : scaleY_);
}

void DisplayObject::setWidth(double value) {
    if (auto scale = scaleToSpan(value, true)) setScaleX(*scale);
}

void DisplayObject::setHeight(double value) {
    if (auto scale = scaleToSpan(value, false)) setScaleY(*scale);
}

Stage* DisplayObject::stage() const {
    const DisplayObject* root = this;
    while (root->parent_) root = root->parent_;
    // Walks up to the topmost ancestor. The object is on a stage only when that root is a Stage,
    // which may be the object itself.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root));
}

EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix_;
    // Applies the object's own matrix first, then each ancestor's going outward, which maps local
    // points to root coordinates.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix_.after(m);
    return m;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    if (!targetSpace) return localBounds();
    // Up to an ancestor the matrices multiply directly, which keeps simple chains exact.
    Matrix toSpace;
    const DisplayObject* p = this;
    // Walks up until it reaches targetSpace; when targetSpace is this object, toSpace stays the
    // identity. If targetSpace is not an ancestor, p ends null, and the code maps through the root
    // instead, using the inverse of targetSpace's root matrix.
    for (; p && p != targetSpace; p = p->parent_) toSpace = p->matrix_.after(toSpace);
    if (!p) toSpace = targetSpace->concatenatedMatrix().inverted().after(concatenatedMatrix());
    return contentBounds(toSpace);
}

Point DisplayObject::localToGlobal(const Point& point) const { return concatenatedMatrix().transformPoint(point); }

Point DisplayObject::globalToLocal(const Point& point) const {
    return concatenatedMatrix().inverted().transformPoint(point);
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
    Matrix toRoot = concatenatedMatrix();
    // Without shapeFlag the test uses the axis-aligned bounds in root space, so the empty corners
    // of a rotated square still count as hits.
    if (!shapeFlag) return contentBounds(toRoot).containsPoint(Point(x, y));
    return HitTest::content(*this, toRoot, Point(x, y), true);
}

Rectangle DisplayObject::contentBounds(const Matrix&) const { return Rectangle(); }

Rectangle DisplayObject::boundsOf(const Rectangle& local, const Matrix& m) {
    // Empty content stays at (0, 0, 0, 0) instead of moving with the translation.
    if (local.isEmpty()) return Rectangle();
    // A rotated or skewed matrix goes through transformRect. Otherwise the rectangle is scaled and
    // shifted directly, and negative extents are flipped: a = -2 on x 0, width 10 gives x -20,
    // width 20.
    if (m.b != 0 || m.c != 0) return m.transformRect(local);
    double x = m.a * local.x + m.tx, w = m.a * local.width;
    double y = m.d * local.y + m.ty, h = m.d * local.height;
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    return Rectangle(x, y, w, h);
}

bool DisplayObject::hasProp(std::string_view key) const { return props_.find(key) != props_.end(); }

std::string DisplayObject::prop(std::string_view key) const {
    auto it = props_.find(key);
    return it == props_.end() ? std::string() : it->second;
}

double DisplayObject::propNumber(std::string_view key) const {
    auto it = props_.find(key);
    // An absent key gives NaN, so a missing property can be told apart from one stored as 0.
    return it == props_.end() ? std::numeric_limits<double>::quiet_NaN() : parseNumber(it->second);
}

void DisplayObject::setProp(std::string key, std::string value) { props_[std::move(key)] = std::move(value); }

// The number is stored as text by numberToString, and propNumber reads it back with parseNumber.
void DisplayObject::setProp(std::string key, double value) { setProp(std::move(key), numberToString(value)); }

}  // namespace rt

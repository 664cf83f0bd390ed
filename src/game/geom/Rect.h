#pragma once

#include <array>

#include "game/geom/AngPoint.h"
#include "runtime/display/Sprite.h"
#include "runtime/geom/Rectangle.h"

namespace game {

// A rectangle turned about its centre: terrain pieces and beam boxes.
// The corners and bounds change only when a rotation is assigned; to move the
// rectangle, set x and y and assign the rotation again.
class Rect {
public:
    double x;
    double y;
    double hw;  // unturned half sizes, used only when the corners are made
    double hh;
    // Clockwise on screen from the top-left; the point test relies on it.
    std::array<AngPoint, 4> aps;
    rt::Rectangle bounds;
    // A drawing layer, made by readyDraw; nothing draws on it.
    rt::SpritePtr img;

    explicit Rect(double x = 0, double y = 0, double hw = 1, double hh = 1);

    double rotation() const { return _rotation; }
    // Degrees. Beyond ±360 (strictly) becomes 0; NaN is kept and then no
    // point is inside.
    void setRotation(double value);
    // Half-open bounds test first, then a point on a slanted edge is inside.
    bool hitTestPoint(double px, double py) const;
    // The bounding box of the corners as they are now.
    rt::Rectangle getRect() const;
    // Makes the drawing layer as the container's top child.
    void readyDraw(rt::Sprite& container);
    void drawing() {}

private:
    double _rotation = 0;
};

}  // namespace game

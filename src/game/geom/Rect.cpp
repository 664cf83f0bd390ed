/*
 * Corners are AngPoints recorded about the centre at construction, so each setRotation swings all
 * four from their unturned places instead of adding to the last turn, and bounds caches their
 * axis-aligned box for the quick reject in hitTestPoint.
 */
#include "game/geom/Rect.h"

#include <cstddef>

namespace game {

// bounds is declared after aps, so the getRect call here reads corners that are already made.
Rect::Rect(double x, double y, double hw, double hh)
    : x(x),
      y(y),
      hw(hw),
      hh(hh),
      aps{AngPoint(x - hw, y - hh, x, y), AngPoint(x + hw, y - hh, x, y), AngPoint(x + hw, y + hh, x, y),
          AngPoint(x - hw, y + hh, x, y)},
      bounds(getRect()) {}

void Rect::setRotation(double value) {
    _rotation = (value > 360 || value < -360) ? 0 : value;
    // Uses the current x and y, so a moved rectangle is rebuilt about its new centre.
    for (auto corner = aps.rbegin(); corner != aps.rend(); ++corner) corner->rotate(_rotation, x, y);
    bounds = getRect();
}

bool Rect::hitTestPoint(double px, double py) const {
    if (!bounds.containsPoint(rt::Point(px, py))) return false;
    for (std::size_t i = 0; i < aps.size(); ++i) {
        const AngPoint& from = aps[i];
        const AngPoint& to = aps[(i + 1) % aps.size()];
        const double ax = from.x - px;
        const double ay = from.y - py;
        const double cx = to.x - px;
        const double cy = to.y - py;
        // Cross product of the vectors to two consecutive corners: a negative value for any edge
        // puts the point outside that edge, while zero, a point on the edge, counts as inside.
        if (ax * cy - cx * ay < 0) return false;
    }
    return true;
}

void Rect::readyDraw(rt::Sprite& container) {
    img = std::make_shared<rt::Sprite>();
    container.addChild(img);
}

rt::Rectangle Rect::getRect() const {
    double minX = aps[0].x;
    double maxX = minX;
    double minY = aps[0].y;
    double maxY = minY;
    for (std::size_t i = 1; i < aps.size(); ++i) {
        const AngPoint& corner = aps[i];
        if (corner.x < minX) minX = corner.x;
        if (corner.x > maxX) maxX = corner.x;
        if (corner.y < minY) minY = corner.y;
        if (corner.y > maxY) maxY = corner.y;
    }
    return rt::Rectangle(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace game

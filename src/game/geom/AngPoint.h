#pragma once

#include "game/geom/BPoint.h"

namespace game {

// A point that remembers its distance and angle (degrees) from the centre it
// was made about, so that it can be swung to any angle about any centre.
class AngPoint : public BPoint {
public:
    AngPoint(double x, double y, double cx, double cy);

    // Places the point absolutely, `angle` degrees past its recorded angle
    // about (cx, cy); calls do not accumulate.
    void rotate(double angle, double cx, double cy);

private:
    double length;
    double _ang;
};

}  // namespace game

#pragma once

#include "image/FigureLook.h"
#include "image/Pose.h"
#include "image/Sketch.h"

namespace contentgen {

// A soldier-like figure facing +x, drawn from a pose. Its proportions are in
// figure units: 56 units from the soles to the top of the head, the soles on
// the ground line, the body centred on x = 0.
class Figure {
public:
    // `unit`: pixels per figure unit; `ground`: the clip's y of the soles.
    Figure(FigureLook look, double unit, double ground) : look_(look), unit_(unit), ground_(ground) {}

    void draw(Sketch& sketch, const Pose& pose) const;

private:
    struct Joints;

    Joints joints(const Pose& pose) const;
    Colour paint(Colour c, const Pose& pose) const;
    // Figure units to clip space, tilt and all.
    Affine placement(const Pose& pose, const Joints& j) const;
    // Clip space to figure units, for an upright figure (no tilt).
    Point toFigure(Point clip) const;
    void drawLeg(Sketch& s, Point hip, double hipAngle, double knee, Colour c, const Pose& pose) const;
    void drawHead(Sketch& s, const Joints& j, const Pose& pose) const;
    // Answers the muzzle, in figure units.
    Point drawWeapon(Sketch& s, const Joints& j, const Pose& pose) const;
    void drawFlash(Sketch& s, Point muzzle, Point target) const;
    void drawSandbags(Sketch& s, const Pose& pose, const Joints& j) const;

    FigureLook look_;
    double unit_;
    double ground_;
};

}  // namespace contentgen

#pragma once

#include <optional>

#include "image/Colour.h"
#include "image/Point.h"

namespace contentgen {

// One posture of a figure facing +x. Angles are degrees; a leg angle is
// measured from straight down toward +x, an arm angle from +x toward +y.
struct Pose {
    double hipFront = 6;
    double hipBack = -6;
    double kneeFront = 0;  // the shin turns back from the thigh by this
    double kneeBack = 0;
    double lean = 0;       // the torso toward +x
    double armAngle = 55;  // the weapon arm, when it aims at nothing
    std::optional<Point> aimAt;  // the weapon arm points here (clip space)
    double backArm = 100;
    bool grounded = true;  // the lowest foot stands on the ground line
    double lift = 0;       // when not grounded: how far the hips rise (figure units)
    double tilt = 0;       // the whole body turns about its back foot: negative falls back
    double opacity = 1;
    double darken = 0;     // 0 keeps the colours, 1 turns them charcoal
    std::optional<Colour> tint;  // mixed in by tintAmount
    double tintAmount = 0;
    bool holding = true;   // a thrown weapon is still in the hand
    bool flash = false;    // a shot leaves: flash from the weapon to aimAt
    double charge = 0;     // 0..1: energy gathering at the weapon
    bool shield = false;   // an energy shield around the body
};

}  // namespace contentgen

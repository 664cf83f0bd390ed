/*
 * Draws a jointed figure from a Pose. `joints` solves the hip, torso, head and arm in figure
 * units, with y growing downward. `placement` maps figure units to clip pixels: it scales, offsets
 * so the soles sit on `ground_`, and optionally tilts about the back foot. `draw` paints the parts
 * back to front inside that transform, passing every colour through `paint` for tint and
 * darkening. The muzzle returned by `drawWeapon` is converted to clip space, so the charge glow
 * and flash drawn after the transform ends land on it.
 */
#include "image/Figure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace contentgen {

namespace {

// Soles' y in figure units; the joints and the ground offset in `placement` are measured against
// it.
constexpr double kGround = 28;  // the soles, in figure units
constexpr double kThigh = 12.5;
constexpr double kShin = 11;
constexpr double kSole = 1;     // from the ankle down
constexpr double kTorso = 17;   // hip to neck
constexpr double kShoulder = 14;
constexpr double kHeadRadius = 6.5;
constexpr double kArm = 12;
constexpr Colour kCharcoal = 0x262626;
constexpr Colour kFlash = 0xFFF2A0;
constexpr Colour kFlashCore = 0xFFFFFF;
constexpr Colour kEnergy = 0x7FE9FF;
constexpr Colour kEye = 0x1A1A1A;

// Leg angle 0 gives polar(90), straight down, since up is polar(−90) in `joints`. The knee bend is
// subtracted from the hip angle for the shin.
Point legDirection(double degrees) { return Point::polar(90 - degrees); }

// Ankle position relative to the hip: the thigh, then the shin.
Point ankleFrom(Point hip, double hipAngle, double knee) {
    const Point kneeAt = hip + legDirection(hipAngle) * kThigh;
    return kneeAt + legDirection(hipAngle - knee) * kShin;
}

// The points of the arc from `fromDeg` to `toDeg` (clockwise) around `c`.
std::vector<Point> arc(Point c, double r, double fromDeg, double toDeg, int steps) {
    std::vector<Point> points;
    // steps + 1 points, both ends included.
    for (int i = 0; i <= steps; ++i) points.push_back(c + Point::polar(fromDeg + (toDeg - fromDeg) * i / steps, r));
    return points;
}

Point unitTowards(Point from, Point to) {
    const Point d = to - from;
    const double length = d.length();
    // A zero-length direction falls back to +x instead of dividing by zero.
    return length > 0 ? d * (1 / length) : Point{1, 0};
}

}  // namespace

struct Figure::Joints {
    Point hip, neck, shoulder, head, hand, tip, up, backFoot;
    Point aim;  // the weapon arm's unit direction
};

Figure::Joints Figure::joints(const Pose& pose) const {
    Joints j;
    const Point front = ankleFrom({}, pose.hipFront, pose.kneeFront);
    const Point back = ankleFrom({}, pose.hipBack, pose.kneeBack);
    // Grounded: the lower ankle (the larger y) is set kSole above the ground; with straight legs
    // both ankles are at 23.5, so hipY = 28 − 1 − 23.5 = 3.5. Airborne: the hip sits at
    // straight-leg height, raised by `lift`, whatever the leg angles.
    const double hipY = pose.grounded ? kGround - kSole - std::max(front.y, back.y) : kGround - kSole - kThigh - kShin - pose.lift;
    j.hip = {0, hipY};
    // The sole under the back foot, used as the tilt pivot in `placement`.
    j.backFoot = j.hip + back + Point{0, kSole};
    j.up = Point::polar(-90 + pose.lean);
    j.neck = j.hip + j.up * kTorso;
    j.shoulder = j.hip + j.up * kShoulder;
    j.head = j.neck + j.up * kHeadRadius;
    // `aimAt` is in clip space. `toFigure` ignores tilt, so on a tilted figure the aim is taken as
    // if upright.
    j.aim = pose.aimAt ? unitTowards(j.shoulder, toFigure(*pose.aimAt)) : Point::polar(pose.armAngle);
    j.hand = j.shoulder + j.aim * kArm;
    return j;
}

Point Figure::toFigure(Point clip) const {
    // Inverse of the untilted placement: remove the ground offset, then divide by the unit.
    return {clip.x / unit_, (clip.y - (ground_ - kGround * unit_)) / unit_};
}

Affine Figure::placement(const Pose& pose, const Joints& j) const {
    const Affine base = Affine::scaling(unit_, unit_).then(Affine::translation({0, ground_ - kGround * unit_}));
    if (pose.tilt == 0) return base;
    // Order: scale and offset, rotate about the back foot's clip position, then lift by 6 × bulk ×
    // unit × |sin tilt| pixels. At tilt 90 with bulk 1 and unit 1 that is 6 px.
    const double rise = std::fabs(std::sin(pose.tilt * M_PI / 180)) * 6 * look_.bulk * unit_;
    return base.then(Affine::rotation(pose.tilt, base.apply(j.backFoot))).then(Affine::translation({0, -rise}));
}

Colour Figure::paint(Colour c, const Pose& pose) const {
    // The tint is mixed in first, then the colour is darkened towards charcoal; zero amounts leave
    // it unchanged.
    if (pose.tint) c = c.mix(*pose.tint, pose.tintAmount);
    return c.mix(kCharcoal, pose.darken);
}

void Figure::drawLeg(Sketch& s, Point hip, double hipAngle, double knee, Colour c, const Pose& pose) const {
    const Point kneeAt = hip + legDirection(hipAngle) * kThigh;
    const Point ankle = kneeAt + legDirection(hipAngle - knee) * kShin;
    s.bar(hip, kneeAt, 5.2 * look_.bulk, Paint::solid(paint(c, pose)));
    s.bar(kneeAt, ankle, 4.4 * look_.bulk, Paint::solid(paint(c, pose)));
    // The boot colour comes from the look's legs colour, not from `c`, so both legs get the same
    // boots.
    const Colour boot = paint(look_.legs.shade(0.45), pose);
    // The boot reaches 5.2 units forward (+x) and down kSole from the ankle.
    s.polygon({ankle + Point{-2.4, -2.2}, ankle + Point{2.2, -2.2}, ankle + Point{5.2, kSole}, ankle + Point{-2.4, kSole}},
              Paint::solid(boot));
}

void Figure::drawHead(Sketch& s, const Joints& j, const Pose& pose) const {
    using H = FigureLook::Headgear;
    const Point c = j.head;
    const Colour gear = paint(look_.head, pose);
    const Colour accent = paint(look_.accent, pose);
    const Point eye = c + Point{3.2, -0.6};
    // Hood and Dome return early: a covering disc with no eye dot, plus the accent strip; the hood
    // also shows a face.
    if (look_.headgear == H::Hood || look_.headgear == H::Dome) {
        s.disc(c, kHeadRadius + 1, Paint::solid(gear));
        if (look_.headgear == H::Hood) s.ellipse(c + Point{2.6, 0.6}, 3.6, 4.2, Paint::solid(paint(look_.skin, pose)));
        s.rect(c.x + 1, c.y - 1.8, 6.6, 2.6, Paint::solid(accent));
        return;
    }
    s.disc(c, kHeadRadius, Paint::solid(paint(look_.skin, pose)));
    s.disc(eye, 0.9, Paint::solid(kEye));
    // The 180..360 arc is the upper half in this y-down space; the brim sticks out towards +x.
    if (look_.headgear == H::Cap) {
        s.polygon(arc(c + Point{0, -0.6}, 6.8, 180, 360, 8), Paint::solid(gear));
        s.bar(c + Point{1, -1.2}, c + Point{9.5, -0.6}, 1.6, Paint::solid(gear.shade(0.8)));
        return;
    }
    // Helmet, Visor and Horns share the helmet arc; Visor and Horns then add accent pieces.
    s.polygon(arc(c + Point{-0.4, -0.2}, 7.6, 165, 375, 9), Paint::solid(gear));
    if (look_.headgear == H::Visor) s.rect(c.x + 0.5, c.y - 2.2, 7.4, 2.8, Paint::solid(accent));
    if (look_.headgear == H::Horns) {
        s.polygon({c + Point{-5, -5}, c + Point{-11, -13}, c + Point{-2, -7.5}}, Paint::solid(accent));
        s.polygon({c + Point{3, -6.5}, c + Point{7, -15}, c + Point{6, -5}}, Paint::solid(accent));
    }
}

Point Figure::drawWeapon(Sketch& s, const Joints& j, const Pose& pose) const {
    using W = FigureLook::Weapon;
    const Point d = j.aim;
    // `d` turned 90 degrees, for parts that cross the weapon.
    const Point across{-d.y, d.x};
    const Paint gear = Paint::solid(paint(look_.gear, pose));
    const Paint dark = Paint::solid(paint(look_.gear.shade(0.6), pose));
    const Point h = j.hand;
    // Each case returns the tip used as the muzzle. Bazooka and Cannon hang from the shoulder
    // rather than the hand, and Grenade is drawn only while `holding`.
    switch (look_.weapon) {
        case W::Rifle:
            s.bar(h - d * 6, h + d * 17, 3, gear);
            s.bar(h + d * 2, h + d * 2 + across * 4, 2, dark);
            return h + d * 17;
        case W::Pistol: s.bar(h - d, h + d * 7, 2.6, gear); return h + d * 7;
        case W::Bazooka:
            s.bar(j.shoulder - d * 11, j.shoulder + d * 21, 6, gear);
            s.bar(j.shoulder + d * 17, j.shoulder + d * 21, 7, dark);
            return j.shoulder + d * 21;
        case W::Grenade:
            if (pose.holding) s.ellipse(h + d * 2, 2.6, 3, Paint::solid(paint(look_.accent, pose)));
            return h + d * 2;
        case W::MountedGun:
            s.bar(h - d * 6, h + d * 26, 4, gear);
            s.bar(h + d * 6, h + d * 16, 6, dark);
            return h + d * 26;
        case W::Mortar: {
            // The mortar stands at a fixed spot on the ground, whatever the arm does; its tube
            // aims at `aimAt`, or at −50 degrees when there is none.
            const Point base{13, 25};
            const Point tube = pose.aimAt ? unitTowards(base, toFigure(*pose.aimAt)) : Point::polar(-50);
            s.rect(base.x - 6, kGround - 2, 12, 2, dark);
            s.bar(base, base + tube * 24, 5.5, gear);
            return base + tube * 24;
        }
        case W::Flamer:
            s.bar(h - d * 4, h + d * 14, 3.2, gear);
            s.bar(h + d * 12, h + d * 15, 4.5, dark);
            return h + d * 15;
        case W::HeavyGun:
            s.bar(h - d * 8, h + d * 22, 6, gear);
            s.disc(h + d * 3 + across * 4, 4, dark);
            return h + d * 22;
        case W::Blade:
            s.bar(h, h + d * 28, 3.4, Paint::solid(paint(look_.accent, pose)));
            s.bar(h + d * 1.5 + across * 3, h + d * 1.5 - across * 3, 1.8, dark);
            return h + d * 28;
        case W::Cannon:
            s.bar(j.shoulder - d * 8, j.shoulder + d * 42, 11, gear);
            s.bar(j.shoulder + d * 36, j.shoulder + d * 42, 13, dark);
            return j.shoulder + d * 42;
        case W::Orb: s.disc(h + d * 3, 4.2, Paint::solid(paint(look_.accent, pose))); return h + d * 3;
    }
    // Reached only for a value outside the enum; the hand then serves as the muzzle.
    return h;
}

void Figure::drawFlash(Sketch& s, Point muzzle, Point target) const {
    const Point d = unitTowards(muzzle, target);
    const Point side{-d.y, d.x};
    // A reach of at least 8 units keeps a visible flame even when the target is at the muzzle.
    // These sizes are in clip pixels, hence the scaling by `unit_`.
    const double reach = std::max((target - muzzle).length(), 8 * unit_);
    const double w = 3.2 * unit_;
    s.polygon({muzzle + side * w, muzzle + d * reach, muzzle - side * w}, Paint::solid(kFlash.fade(0.9)));
    s.star(muzzle, 5, 2.4 * unit_, 6 * unit_, 18, Paint::solid(kFlash));
    s.disc(muzzle, 2 * unit_, Paint::solid(kFlashCore));
}

// The gun's nest stays where it is when its gunner falls.
void Figure::drawSandbags(Sketch& s, const Pose& pose, const Joints& j) const {
    Pose upright = pose;
    // With the tilt removed, the nest stays level while the gunner tilts over.
    upright.tilt = 0;
    auto scope = s.within(placement(upright, j));
    // Two bags on the ground and one stacked above, at 14.5.
    for (double x : {10.0, 19.0, 14.5})
        s.ellipse({x, x == 14.5 ? 17.5 : 24}, 5.5, 4, Paint::outlined(paint(0xB39B6B, upright), paint(0x7A6A45, upright)));
}

void Figure::draw(Sketch& sketch, const Pose& pose) const {
    const Joints j = joints(pose);
    const Affine toClip = placement(pose, j);
    Point muzzle;
    {
        // Opacity applies only inside this scope; the sandbags, charge and flash are drawn after
        // it.
        auto scope = sketch.within(toClip, pose.opacity);
        const Colour back = look_.body.shade(0.72);
        sketch.bar(j.shoulder, j.shoulder + Point::polar(pose.backArm, 11), 3.6 * look_.bulk, Paint::solid(paint(back, pose)));
        drawLeg(sketch, j.hip, pose.hipBack, pose.kneeBack, look_.legs.shade(0.75), pose);
        const Point backward = Point::polar(180 + pose.lean);
        if (look_.pack)
            sketch.bar(j.hip + j.up * 3 + backward * (6.5 * look_.bulk), j.hip + j.up * 15 + backward * (6.5 * look_.bulk),
                       6.5, Paint::outlined(paint(look_.gear, pose), paint(look_.accent, pose)));
        sketch.bar(j.hip - j.up * 1.5, j.neck, 12 * look_.bulk, Paint::solid(paint(look_.body, pose)));
        sketch.bar(j.hip + j.up * 1, j.hip + j.up * 3, 12.4 * look_.bulk, Paint::solid(paint(look_.legs.shade(0.5), pose)));
        drawLeg(sketch, j.hip, pose.hipFront, pose.kneeFront, look_.legs, pose);
        drawHead(sketch, j, pose);
        sketch.bar(j.shoulder, j.hand, 3.8 * look_.bulk, Paint::solid(paint(look_.body.shade(1.1), pose)));
        const Point tip = drawWeapon(sketch, j, pose);
        sketch.disc(j.hand, 2.1, Paint::solid(paint(look_.skin, pose)));
        if (pose.shield) sketch.ellipse(j.hip + j.up * 6, 18, 26, Paint::outlined(kEnergy.fade(0.3), kEnergy, 1.5));
        // Converted with the same transform, tilt included, so the effects drawn in clip space sit
        // on the tip.
        muzzle = toClip.apply(tip);
    }
    if (look_.weapon == FigureLook::Weapon::MountedGun) drawSandbags(sketch, pose, j);
    // Glow radius grows from 1.5 to 6.5 units as the charge goes from 0 to 1.
    if (pose.charge > 0) sketch.disc(muzzle, (1.5 + 5 * pose.charge) * unit_, Paint::outlined(kEnergy.fade(0.5), kFlashCore));
    // The flash points from the muzzle to the target in clip space.
    if (pose.flash && pose.aimAt) drawFlash(sketch, muzzle, *pose.aimAt);
}

}  // namespace contentgen

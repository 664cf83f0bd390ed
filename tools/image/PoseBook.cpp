/*
 * Turns one frame of a clip plan into a Pose for a figure. pose() picks a builder by the frame's
 * act, then lays the stance's legs over the result; die, collapse and a hovering figure's beating
 * handle the stance themselves and return early. Builders read the frame's looping cycle, its
 * progress t (0..1), its step number, and its firing, beforeShot, charge and target fields.
 * Several builders start from attack() or walk() and override fields. Because lerp clamps, every
 * ramp holds its end values outside its own window of t.
 */
#include "image/PoseBook.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {

constexpr Colour kShieldTint = 0x8FEFFF;
constexpr Colour kDamageTint = 0xFF3020;

// One sine period per cycle: cycle 0.25 gives 1, 0.75 gives -1.
double wave(double cycle) { return std::sin(2 * M_PI * cycle); }
// The clamp holds the ends: lerp(40, 200, t / 0.5) at t = 0.8 stays 200.
double lerp(double a, double b, double t) { return a + (b - a) * std::clamp(t, 0.0, 1.0); }

}  // namespace

Pose PoseBook::idle(const ClipPlan::Frame& f) {
    Pose p;
    p.lean = 1.5 * wave(f.cycle);
    p.armAngle = 48 + 4 * wave(f.cycle);
    return p;
}

// The legs swing in opposition; each knee bends most while its leg swings back. At s = -1 the
// front hip is -26 with its knee at 42, while the back knee stays at 8.
Pose PoseBook::walk(const ClipPlan::Frame& f) {
    const double s = wave(f.cycle);
    Pose p;
    p.hipFront = 26 * s;
    p.hipBack = -26 * s;
    p.kneeFront = 8 + 34 * std::max(0.0, -s);
    p.kneeBack = 8 + 34 * std::max(0.0, s);
    p.lean = 6;
    p.armAngle = 32;
    // The back arm counters the front leg, ranging from 72 to 128.
    p.backArm = 100 - 28 * s;
    return p;
}

// A fixed tuck that ignores the frame, with the hips raised 3 units.
Pose PoseBook::jump() {
    Pose p;
    p.hipFront = 50;
    p.kneeFront = 85;
    p.hipBack = -8;
    p.kneeBack = 70;
    p.grounded = false;
    p.lift = 3;
    p.armAngle = -15;
    p.backArm = 200;
    return p;
}

// aimAt points the arm at the target, in place of armAngle. The recoil lean comes only on the
// firing frame, and the gathering charge only before it.
Pose PoseBook::attack(const ClipPlan::Frame& f) {
    Pose p;
    p.hipFront = 16;
    p.hipBack = -14;
    p.kneeFront = 12;
    p.kneeBack = 4;
    p.aimAt = f.target;
    p.backArm = 40;
    p.flash = f.firing;
    if (f.firing) p.lean = -4;
    if (f.beforeShot) p.charge = f.charge;
    return p;
}

// A throw: the arm swings from low behind over the head and lets go on the
// firing frame, then follows through.
Pose PoseBook::toss(const ClipPlan::Frame& f) {
    Pose p = attack(f);
    p.aimAt.reset();
    p.flash = false;
    p.charge = 0;
    // The weapon is held up to and including the firing frame, then released.
    p.holding = f.beforeShot || f.firing;
    const double swing = f.firing ? 1 : f.charge;
    // While held, the arm swings from 150 to 305 by charge, reaching 305 on the firing frame.
    // After release, t from 0.45 to 0.75 carries it on from 305 to 400: at t = 0.6 it is 352.5.
    p.armAngle = p.holding ? lerp(150, 305, swing) : lerp(305, 400, (f.t - 0.45) / 0.3);
    p.lean = p.holding ? lerp(-12, 8, swing) : 8;
    return p;
}

// A blow: wind up over the head, swing through the target, recover.
Pose PoseBook::strike(const ClipPlan::Frame& f) {
    Pose p = attack(f);
    p.aimAt.reset();
    p.flash = false;
    // Three phases by t: wind-up before 0.33, a swing aimed at the target until 0.8, then
    // recovery.
    if (f.t < 0.33) {
        // The arm rises from 40 back over the head to -140: at t = 0.165 it is at -50.
        p.armAngle = lerp(40, -140, f.t / 0.33);
        p.lean = -8;
    } else if (f.t < 0.8) {
        p.aimAt = f.target;
        p.lean = 12;
        p.hipFront = 32;
        p.kneeFront = 30;
    } else {
        p.armAngle = lerp(35, 50, (f.t - 0.8) / 0.2);
        p.lean = lerp(12, 0, (f.t - 0.8) / 0.2);
    }
    return p;
}

Pose PoseBook::defend(const ClipPlan::Frame& f) {
    Pose p;
    p.hipFront = 18;
    p.kneeFront = 35;
    p.hipBack = -18;
    p.kneeBack = 25;
    p.lean = 8;
    p.armAngle = -60;
    p.backArm = -40;
    p.shield = true;
    p.tint = kShieldTint;
    // The tint pulses with frame parity: 0.2 on odd steps, 0.35 on even ones.
    p.tintAmount = f.step % 2 ? 0.2 : 0.35;
    return p;
}

// The stamp lifts the front leg and brings it down on the fourth frame.
Pose PoseBook::stamp(const ClipPlan::Frame& f) {
    Pose p;
    p.aimAt = f.target;
    p.flash = f.firing;
    p.hipBack = -4;
    // Steps 0 to 2 raise the bent front leg to 30, 50 and 70. Step 3 stamps with a lean of 10, and
    // later steps settle at 8 and 4.
    if (f.step < 3) {
        p.hipFront = 30 + 20 * f.step;
        p.kneeFront = 70;
        p.lean = -6;
    } else {
        p.hipFront = f.step == 3 ? 10 : 8;
        p.lean = f.step == 3 ? 10 : 4;
    }
    return p;
}

// Knocked back, falling, then lying still; a body that dies fades out on the
// last frames, one that collapses stays.
Pose PoseBook::die(const ClipPlan::Frame& f, Stance stance) {
    Pose p;
    p.armAngle = lerp(40, 200, f.t / 0.5);
    p.backArm = 200;
    p.darken = 0.55 * f.t;
    // Only Die fades; Collapse keeps full opacity. From t 0.8 to 1 opacity falls from 1 to 0.35,
    // giving 0.675 at t = 0.9.
    if (f.act == Act::Die && f.t > 0.8) p.opacity = lerp(1, 0.35, (f.t - 0.8) / 0.2);
    // A hovering body pitches forward and turns back, without the fall onto the ground below.
    if (stance == Stance::Hovering) {
        p.grounded = false;
        p.lean = lerp(0, 35, f.t / 0.4);
        p.tilt = -lerp(0, 25, f.t / 0.6);
        p.hipFront = 20;
        p.kneeFront = 40;
        p.kneeBack = 40;
        return p;
    }
    // The torso snaps back to -25 by t = 0.2, then returns to 0 by t = 0.65.
    p.lean = f.t < 0.2 ? -25 * f.t / 0.2 : lerp(-25, 0, (f.t - 0.2) / 0.45);
    // The body turns back from t 0.2 to 0.65, ending at -95. The power of 1.4 starts the fall
    // slowly: halfway, at t = 0.425, the tilt is about -36.
    p.tilt = -95 * std::pow(std::clamp((f.t - 0.2) / 0.45, 0.0, 1.0), 1.4);
    p.hipFront = lerp(6, 25, f.t / 0.4);
    p.kneeFront = lerp(0, 30, f.t / 0.4);
    // Applied last, so the kneeling legs replace the hip and knee ramps above.
    if (stance == Stance::Kneeling) kneel(p);
    return p;
}

// Knocked back, down on one knee, then up again bent over, flashing with damage.
Pose PoseBook::beaten(const ClipPlan::Frame& f) {
    Pose p;
    p.tint = kDamageTint;
    // The damage flash shows on odd steps only.
    p.tintAmount = f.step % 2 ? 0.35 : 0;
    p.darken = 0.3 * f.t / 0.7;
    p.armAngle = 85;
    // Three phases: knocked back until 0.3, kneeling until 0.7, then up again bent over.
    if (f.t < 0.3) {
        p.lean = -20 * f.t / 0.3;
        p.hipFront = 20;
        p.kneeFront = 20;
        return p;
    }
    if (f.t < 0.7) {
        kneel(p);
        // The lean runs from -20 to 30 over t 0.3 to 0.5, and the clamp holds it at 30 until 0.7.
        p.lean = lerp(-20, 30, (f.t - 0.3) / 0.2);
        return p;
    }
    p.lean = 18;
    // Matches the end of the darken ramp, 0.3 * t / 0.7 at t = 0.7.
    p.darken = 0.3;
    p.hipFront = 10;
    // The knee straightens from 60 to 10 over the last 0.3 of the clip.
    p.kneeFront = lerp(60, 10, (f.t - 0.7) / 0.3);
    return p;
}

// Walk's legs under a slumped, darkened torso with the arm hanging.
Pose PoseBook::deadWalk(const ClipPlan::Frame& f) {
    Pose p = walk(f);
    p.lean = 18;
    p.armAngle = 85;
    p.darken = 0.3;
    return p;
}

// Overwrites only the four leg angles; every other field is kept.
void PoseBook::kneel(Pose& p) {
    p.hipFront = 80;
    p.kneeFront = 88;
    p.hipBack = -15;
    p.kneeBack = 100;
}

// The lift bobs between 0.5 and 3.5 with the cycle while the legs dangle.
void PoseBook::hover(Pose& p, const ClipPlan::Frame& f) {
    p.grounded = false;
    p.lift = 2 + 1.5 * wave(f.cycle);
    p.hipFront = 12;
    p.kneeFront = 25;
    p.hipBack = -4;
    p.kneeBack = 35;
}

Pose PoseBook::pose(const ClipPlan::Frame& f, Stance stance) {
    Pose p;
    switch (f.act) {
        case Act::Walk: p = walk(f); break;
        case Act::Jump: p = jump(); break;
        case Act::Attack: p = attack(f); break;
        case Act::Throw: p = toss(f); break;
        case Act::Strike: p = strike(f); break;
        case Act::Defend: p = defend(f); break;
        case Act::Stamp: p = stamp(f); break;
        case Act::Die:
        // die() applies the stance itself, so it returns before the overlay below.
        case Act::Collapse: return die(f, stance);
        // A hovering figure that is beaten plays its death fall instead.
        case Act::Beaten: return stance == Stance::Hovering ? die(f, stance) : beaten(f);
        case Act::DeadWalk: p = deadWalk(f); break;
        default: p = idle(f); break;
    }
    // These run after the builder, so the stance's legs replace the act's legs while arm, lean,
    // flash and tint stay.
    if (stance == Stance::Kneeling) kneel(p);
    if (stance == Stance::Hovering) hover(p, f);
    return p;
}

}  // namespace contentgen

/*
 * Builds the frame sets for breakable objects, items, vehicles, robots and the drone boss. Each
 * MachineKind pairs an image key with a ClipPlan and a Drawer, and `all` hands the drawer the
 * plan's Frame for each frame number. The drawer branches on the act and animates with step, t,
 * cycle and the firing and charge values. Breakables switch between an intact look, a damaged look
 * and a Break made of Burst smoke and debris. Frames outside every range come through as Idle.
 */
#include "image/MachineFrames.h"

#include <cmath>
#include <functional>
#include <string>

#include "image/Burst.h"
#include "image/ClipPlan.h"

namespace contentgen {

namespace {

using R = ClipPlan::Range;
using Drawer = std::function<void(Sketch&, const ClipPlan::Frame&)>;

constexpr Colour kOutline = 0x1E1E1E;
constexpr Colour kSteel = 0x8A9098;
constexpr Colour kFlash = 0xFFF2A0;
constexpr Colour kEnergy = 0x7FE9FF;
constexpr Colour kDanger = 0xFF3020;

struct MachineKind {
    std::string key;
    ClipPlan plan;
    Drawer draw;
};

// Fills with `fill` and edges with the shared dark outline.
Paint lined(Colour fill) { return Paint::outlined(fill, kOutline); }

// Six-point star turned 15 degrees, with a white core.
void muzzleFlash(Sketch& s, Point at, double size) {
    s.star(at, 6, size * 0.4, size, 15, Paint::solid(kFlash));
    s.disc(at, size * 0.35, Paint::solid(0xFFFFFF));
}

// ---- Things that only break ----

struct Breakable {
    // Half-width and half-height: the shapes span −hw..hw and −hh..hh around the origin.
    double hw, hh;
    Colour body;
    Colour trim;
};

// Damage darkens the body to 75% and adds a dark crack. The trim is drawn as a diagonal cross plus
// top and bottom bands.
void drawCrate(Sketch& s, const Breakable& b, bool damaged) {
    const Colour body = damaged ? b.body.shade(0.75) : b.body;
    s.rect(-b.hw, -b.hh, 2 * b.hw, 2 * b.hh, lined(body));
    s.bar({-b.hw + 2, -b.hh + 2}, {b.hw - 2, b.hh - 2}, 3, Paint::solid(b.trim));
    s.bar({-b.hw + 2, b.hh - 2}, {b.hw - 2, -b.hh + 2}, 3, Paint::solid(b.trim));
    s.rect(-b.hw, -b.hh, 2 * b.hw, 3, Paint::solid(b.trim));
    s.rect(-b.hw, b.hh - 3, 2 * b.hw, 3, Paint::solid(b.trim));
    if (damaged) s.polygon({{-4, -b.hh}, {2, -2}, {-1, 3}, {5, b.hh}}, Paint::solid(kOutline));
}

void drawBarrel(Sketch& s, const Breakable& b, bool damaged) {
    const Colour body = damaged ? b.body.shade(0.7) : b.body;
    // The body is inset 3 units at each end, where the ellipses cap it.
    s.rect(-b.hw, -b.hh + 3, 2 * b.hw, 2 * b.hh - 6, lined(body));
    s.ellipse({0, -b.hh + 3}, b.hw, 3, lined(body.shade(1.2)));
    s.ellipse({0, b.hh - 3}, b.hw, 3, lined(body.shade(0.8)));
    for (double y : {-b.hh * 0.35, b.hh * 0.35}) s.rect(-b.hw, y - 1.5, 2 * b.hw, 3, Paint::solid(b.trim));
    s.star({0, 0}, 3, 3, 7, -90, Paint::solid(0xF0D020));
    if (damaged) s.disc({b.hw * 0.4, -b.hh * 0.1}, 3.5, Paint::solid(kOutline));
}

// The break: hit from +x, the pieces fly toward -x.
void drawBreak(Sketch& s, const Breakable& b, double t, int pieces) {
    // Heavy chunks in the body colour fly out at 200 ± 70 degrees. Half as many smaller trim
    // pieces, by integer division (8 gives 4), fly at 230 ± 80 degrees.
    Burst::smoke(s, {0, 0}, b.hw, t);
    Burst::debris(s, {0, 0}, {pieces, b.hw * 2.2, b.hw * 0.55, 70, 200, b.hh * 1.2, b.body}, t);
    Burst::debris(s, {0, 0}, {pieces / 2, b.hw * 1.6, b.hw * 0.35, 80, 230, b.hh, b.trim}, t);
}

Drawer breakable(const Breakable& b, bool barrel) {
    return [b, barrel](Sketch& s, const ClipPlan::Frame& f) {
        // Break is checked first. Otherwise only Damaged gives the damaged look, and any other
        // act, including the Idle default on frames outside every range, draws it intact.
        if (f.act == Act::Break) return drawBreak(s, b, f.t, 8);
        if (barrel) return drawBarrel(s, b, f.act == Act::Damaged);
        drawCrate(s, b, f.act == Act::Damaged);
    };
}

void drawItemBox(Sketch& s, const ClipPlan::Frame& f) {
    // Same size as the rect drawn below.
    const Breakable b{19, 14, 0x4F6B34, 0x2F4220};
    if (f.act == Act::Break) return drawBreak(s, b, f.t, 10);
    s.rect(-19, -14, 38, 28, lined(b.body));
    s.rect(-19, -4, 38, 8, Paint::solid(b.trim));
    s.star({0, 0}, 5, 3.5, 8.5, -90, Paint::outlined(0xF4D03F, kOutline));
}

void drawBunker(Sketch& s, const ClipPlan::Frame& f) {
    if (f.act == Act::Break) {
        // The sink reaches 18 at t = 2/3 and then holds. The roof corners drop by it at different
        // rates while the base stays at y 37, and the colour darkens to 60% by t = 1.
        const double sink = 18 * std::min(1.0, f.t * 1.5);
        s.polygon({{-45, 37}, {-40, -20 + sink * 1.5}, {-5, -30 + sink}, {40, -18 + sink * 1.4}, {45, 37}},
                  lined(Colour(0x77726A).shade(1 - 0.4 * f.t)));
        // Debris t runs 1.4 times faster, clamped at 1, so the pieces reach their end by t ≈ 0.71
        // and stay there at 25% fade. Smoke t of 0.2 to 0.95 stays inside (0, 1), so it shows on
        // every frame.
        Burst::debris(s, {0, -10}, {8, 50, 9, 80, -90, 40, 0x8C867C}, std::min(1.0, f.t * 1.4));
        Burst::smoke(s, {0, -20}, 26, 0.2 + 0.75 * f.t);
        return;
    }
    s.polygon({{-45, 37}, {-38, -26}, {38, -26}, {45, 37}}, lined(0x8C867C));
    s.rect(-40, -37, 80, 12, lined(0x77726A));
    s.rect(14, 2, 24, 12, Paint::solid(0x222222));
    s.bar({24, 8}, {45, 8}, 4, Paint::solid(0x333333));
    for (double x : {-30.0, -10.0}) s.rect(x, -12, 14, 40, Paint::solid(Colour(0x77726A).fade(0.7)));
}

// Ignores the frame; its plan has one frame and no ranges.
void drawShield(Sketch& s, const ClipPlan::Frame&) {
    s.polygon({{-4, -20}, {4, -18}, {7, 0}, {4, 18}, {-4, 20}, {-2, 0}}, Paint::outlined(Colour(0x8FB3D9).fade(0.85), 0x2B3D57, 1.5));
    s.rect(-1, -12, 5, 3, Paint::solid(0x2B3D57));
    s.bar({0, -6}, {2, 12}, 1.2, Paint::solid(0xDDE8F4));
}

void drawNail(Sketch& s, const ClipPlan::Frame&) {
    s.rect(-36, 4, 72, 6, lined(0x5A5A5A));
    for (int i = 0; i < 9; ++i) {
        // Nine spikes 8 wide cover the base from −36 to 36.
        const double x = -36 + 8 * i;
        s.polygon({{x, 4}, {x + 4, -10}, {x + 8, 4}}, lined(kSteel));
    }
}

// Item ids 1 to 8: health items are white with a red cross, ammunition is an
// olive box with rounds, the supply pack shows both.
void drawItem(Sketch& s, const ClipPlan::Frame& f) {
    // The plan's single Idle range 1..8 gives steps 0..7, so frame n draws item n. Id 7 is both
    // ammo and health; id 4 is health on a different box colour.
    const int id = f.step + 1;
    const bool ammo = id == 2 || id == 5 || id == 7;
    const bool health = !ammo || id == 7;
    // Ids 1 and 4 are 16 wide, ids 3 and 8 are 24, the rest 20; the height is 0.75 of the width
    // and the bottom sits at y = 10.
    const double w = id == 1 || id == 4 ? 16 : (id == 3 || id == 8 ? 24 : 20);
    const double h = w * 0.75;
    const Colour box = ammo ? 0x56703A : (id == 4 ? 0xC9B27A : 0xF4F4F0);
    s.rect(-w / 2, 10 - h, w, h, lined(box));
    // Rounds 4.5 apart from the left edge: four for id 5, three otherwise.
    if (ammo)
        for (int i = 0; i < (id == 5 ? 4 : 3); ++i)
            s.polygon({{-w / 2 + 3 + 4.5 * i, 10 - h}, {-w / 2 + 4.5 + 4.5 * i, 6 - h}, {-w / 2 + 6 + 4.5 * i, 10 - h}},
                      lined(0xE8C040));
    if (health) {
        // Next to rounds, the cross is a fixed size of 3, shifted w/4 right; alone, it is centred
        // with an arm of 0.3 of the height.
        const double c = ammo ? 3 : h * 0.3;
        const Point m{ammo ? w / 4 : 0, 10 - h / 2};
        s.rect(m.x - c, m.y - c / 3, 2 * c, 2 * c / 3, Paint::solid(kDanger));
        s.rect(m.x - c / 3, m.y - c, 2 * c / 3, 2 * c, Paint::solid(kDanger));
    }
    // Id 8 alone gets a second, coloured frame over its box.
    if (id == 8) s.rect(-w / 2, 10 - h, w, h, Paint::outlined(Colour::argb(0), 0xE8B830, 2));
}

// ---- Vehicles ----

void drawTank(Sketch& s, const ClipPlan::Frame& f) {
    const bool wreck = f.act == Act::Die;
    const double shade = wreck ? 0.4 : 1;
    // The tank's firing frame 32 is Attack step 1, so the barrel is pulled back 4, then 2 on step
    // 2, and back in place (0) on step 3.
    const double recoil = f.act == Act::Attack && f.step >= 1 && f.step <= 3 ? 6 - 2 * f.step : 0;
    const Paint hull = lined(Colour(0x55603A).shade(shade));
    const double barrelTilt = wreck ? 14 : 0;
    {
        // The barrel tilts only on the wreck, 14 degrees about (10, −16). The scope closes before
        // the hull, so only the barrel turns, and the hull drawn afterwards covers its base.
        auto turn = s.within(Affine::rotation(barrelTilt, {10, -16}));
        s.bar({16 - recoil, -15}, {86 - recoil, -24}, 6, lined(Colour(0x444C2E).shade(shade)));
        s.rect(78 - recoil, -28, 8, 8, Paint::solid(Colour(0x333A24).shade(shade)));
    }
    s.polygon({{-30, -6}, {-22, -26}, {26, -26}, {34, -6}}, hull);
    s.polygon({{-58, -8}, {58, -8}, {50, 14}, {-52, 14}}, hull);
    s.rect(-56, 12, 112, 20, lined(Colour(0x2E2E2E).shade(shade)));
    for (int i = 0; i < 6; ++i) {
        const Point c{-45.0 + 18 * i, 22};
        s.disc(c, 7, Paint::solid(Colour(0x5A5A5A).shade(shade)));
        // Wheel spokes turn 24 degrees a step.
        s.bar(c - Point::polar(f.step * 24.0, 6), c + Point::polar(f.step * 24.0, 6), 2, Paint::solid(0x2A2A2A));
    }
    // Only on the plan's firing frame.
    if (f.act == Act::Attack && f.firing) muzzleFlash(s, {88, -26}, 12);
    // Smoke t = (step − 2)/15 is 0 at step 2, where `smoke` draws nothing, so puffs show from step
    // 3 up to 14/15 on the last Attack frame.
    if (f.act == Act::Attack && f.step >= 2) Burst::smoke(s, {86, -30}, 10, (f.step - 2) / 15.0);
    // The Die range is the single frame 48, so the wreck smoke is a fixed t.
    if (wreck) Burst::smoke(s, {0, -34}, 24, 0.35);
}

void drawAirplane(Sketch& s, const ClipPlan::Frame& f) {
    const Colour body = 0x6D8299;
    s.polygon({{-67, -4}, {-58, -22}, {-50, -22}, {-44, -4}}, lined(body.shade(0.85)));
    s.ellipse({-2, 0}, 60, 12, lined(body));
    s.polygon({{-20, 2}, {18, 2}, {6, 22}, {-14, 22}}, lined(body.shade(0.8)));
    s.ellipse({20, -8}, 12, 6, lined(0xA8D4F0));
    s.disc({-24, 0}, 5, Paint::outlined(0xFFFFFF, 0xC03030, 3));
    s.rect(-8, 10, 16, 6, Paint::solid(0x2E2E2E));
    // Propeller height |cos(step × 45°)| × 24 over four frames gives 24, about 17, 0 and about 17;
    // the max on the next lines keeps it at least 2.
    const double blade = 24 * std::fabs(std::cos(f.step * M_PI / 4));
    s.rect(58, -4, 6, 8, lined(0x333333));
    s.ellipse({65, 0}, 2.5, std::max(2.0, blade), Paint::solid(Colour(0x222222).fade(0.8)));
}

// ---- Robots ----

void drawSmallRobot(Sketch& s, const ClipPlan::Frame& f) {
    const bool dying = f.act == Act::Die;
    // While dying, the robot swells to 1.3 times about (0, 12), where its legs end, and flashes
    // red on even steps.
    const double swell = dying ? 1 + 0.3 * f.t : 1;
    const bool red = dying && f.step % 2 == 0;
    // This scope lasts to the end of the function, so the swelling covers every part.
    auto grow = s.within(Affine::scaling(swell, swell, {0, 12}));
    // Walk 21..37 is 17 frames, so the stride sine runs from cycle 0 to 16/17 and the loop closes
    // smoothly.
    const double stride = f.act == Act::Walk ? 4 * std::sin(f.cycle * 2 * M_PI) : 0;
    for (double side : {-1.0, 1.0}) s.bar({side * 4, 4}, {side * 4 + side * stride, 12}, 3, Paint::solid(0x333333));
    s.rect(-9, -12, 18, 16, lined(red ? Colour(kDanger) : Colour(0xE8C020)));
    for (double x : {-7.0, -1.0, 5.0}) s.bar({x, -12}, {x + 3, 4}, 2, Paint::solid(0x222222));
    // In Idle 1..20 this blinks on steps 9 and 19.
    const bool blink = f.act == Act::Idle && f.step % 10 == 9;
    s.rect(1, -9, 7, blink ? 1 : 4, Paint::solid(red ? Colour(0xFFFFFF) : Colour(kDanger)));
    s.bar({-4, -12}, {-6, -18}, 1.2, Paint::solid(0x333333));
    // The antenna light is on for two of every four steps, and always on while flashing red.
    s.disc({-6, -18}, 1.6, Paint::solid(red || f.step % 4 < 2 ? Colour(kDanger) : Colour(0x661010)));
}

void drawFlyRobot(Sketch& s, const ClipPlan::Frame& f) {
    // Rotor width |cos(step × 60°)| × 13, kept at least 2.
    const double rotor = 13 * std::fabs(std::cos(f.step * M_PI / 3));
    s.bar({0, -6}, {0, -9}, 2, Paint::solid(0x333333));
    s.ellipse({0, -9}, std::max(2.0, rotor), 1.5, Paint::solid(Colour(0x222222).fade(0.85)));
    s.ellipse({0, 0}, 13, 7, lined(0x3A9A9A));
    s.rect(2, -3, 8, 3, Paint::solid(0x1A1A1A));
    const bool attacking = f.act == Act::Attack;
    // The gun extends while attacking; the flash shows on the plan's firing frames 16, 21 and 26.
    s.bar({0, 5}, {0, attacking ? 13.0 : 9.0}, 3, Paint::solid(0x333333));
    if (attacking && f.firing) muzzleFlash(s, {0, 15}, 6);
}

// ---- The drone boss: an armoured orb with a cannon and a lance ----

void drawDroneBody(Sketch& s, Colour hull, double eye) {
    s.disc({0, 0}, 25, lined(hull));
    s.ellipse({0, 0}, 25, 8, Paint::solid(hull.shade(0.75)));
    s.disc({8, -2}, 7, Paint::outlined(0x1A1A1A, 0x000000));
    s.disc({9, -2}, 3 + 2 * eye, Paint::solid(Colour(kDanger).mix(0xFFD0A0, eye)));
    s.polygon({{-18, -18}, {-30, -26}, {-14, -22}}, lined(hull.shade(0.8)));
    s.polygon({{-18, 18}, {-30, 26}, {-14, 22}}, lined(hull.shade(0.8)));
}

void drawDrone(Sketch& s, const ClipPlan::Frame& f) {
    const Colour hull = 0x9A2436;
    // Runs from 0 to 1 and back over one cycle of the range; it drives the eye and the Walk
    // thruster.
    const double pulse = 0.5 + 0.5 * std::sin(f.cycle * 2 * M_PI);
    // Act-specific parts are drawn before the body, so the orb covers their roots.
    switch (f.act) {
        case Act::Walk: Burst::fireball(s, {-30, 0}, 8, 0.1 + 0.1 * pulse); break;
        case Act::Trace: s.polygon({{20, -5}, {90, 0}, {20, 5}}, lined(kSteel)); break;
        case Act::Rush:
            for (int i = 0; i < 6; ++i)
                s.polygon({Point::polar(i * 60.0 + f.step * 20, 20), Point::polar(i * 60.0 + f.step * 20 + 8, 36),
                           Point::polar(i * 60.0 + f.step * 20 + 20, 22)},
                          lined(kSteel));
            break;
        case Act::Attack: {
            // In Attack 61..90 the arm extends from 30 to 75 during the first third, then holds.
            // Before the shot on frame 73, the charge ball grows from 3 + 6 × 1/13 on frame 61.
            const double reach = 30 + 45 * std::min(1.0, f.t * 3);
            s.bar({15, 6}, {reach, 6}, 7, lined(0x555555));
            if (f.beforeShot) s.disc({reach, 6}, 3 + 6 * f.charge, Paint::outlined(Colour(kEnergy).fade(0.5), 0xFFFFFF));
            if (f.firing) muzzleFlash(s, {83, 6}, 14);
            break;
        }
        default: break;
    }
    // Die and DeadWalk dim the hull to 55% and turn off the eye pulse.
    const bool hurt = f.act == Act::Die || f.act == Act::DeadWalk;
    drawDroneBody(s, hurt ? hull.shade(0.55) : hull, hurt ? 0 : pulse);
    if (f.act == Act::Defend) s.disc({0, 0}, 31, Paint::outlined(Colour(kEnergy).fade(f.step % 2 ? 0.25 : 0.4), kEnergy, 1.5));
    if (f.act == Act::Die) {
        // fmod(t × 5, 1) restarts the sparks five times over Die, their heading turning 40 degrees
        // a step.
        Burst::sparks(s, {0, 0}, {8, 34, 2, 180, f.step * 40.0, 0, kFlash}, std::fmod(f.t * 5, 1.0));
        Burst::smoke(s, {0, -10}, 18, 0.2 + 0.6 * f.t);
    }
    if (f.act == Act::DeadWalk) Burst::smoke(s, {-6, -20}, 12, 0.3 + 0.4 * f.cycle);
}

const std::vector<MachineKind>& kinds() {
    // Frames outside every range are drawn as Idle: frame 1 of the drum, box, item box and bunker
    // shows the object intact. The shield and nail have one frame and no ranges. The tank and the
    // boss each fire on one frame, and the boss's ranges run unbroken from 1 to 139.
    static const std::vector<MachineKind> all = {
        {"shieldImg", {1, {}}, drawShield},
        {"nailImg", {1, {}}, drawNail},
        {"itemImg", {8, {{1, 8, Act::Idle}}}, drawItem},
        {"itemBoxImg", {15, {{2, 15, Act::Break}}}, drawItemBox},
        {"drumImg", {10, {{2, 2, Act::Damaged}, {3, 10, Act::Break}}}, breakable({21, 28, 0xB0322A, 0x6E1E18}, true)},
        {"boxImg", {8, {{2, 2, Act::Damaged}, {3, 8, Act::Break}}}, breakable({27, 26, 0x9C6B3A, 0x5E3E1E}, false)},
        {"bunkerImg", {8, {{2, 8, Act::Break}}}, drawBunker},
        {"tankImg", {48, {{1, 30, Act::Walk}, {31, 47, Act::Attack}, {48, 48, Act::Die}}, {32}}, drawTank},
        {"airplaneImg", {4, {{1, 4, Act::Walk}}}, drawAirplane},
        {"smallRobotImg", {46, {{1, 20, Act::Idle}, {21, 37, Act::Walk}, {38, 46, Act::Die}}}, drawSmallRobot},
        {"flyRobotImg", {29, {{1, 15, Act::Idle}, {16, 29, Act::Attack}}, {16, 21, 26}}, drawFlyRobot},
        {"bossImg3",
         {139,
          {{1, 25, Act::Idle},
           {26, 51, Act::Walk},
           {52, 52, Act::Trace},
           {53, 60, Act::Rush},
           {61, 90, Act::Attack},
           {91, 98, Act::Defend},
           {99, 127, Act::Die},
           {128, 139, Act::DeadWalk}},
          {73}},
         drawDrone},
    };
    return all;
}

}  // namespace

std::vector<FrameSet> MachineFrames::all() {
    std::vector<FrameSet> sets;
    for (const MachineKind& kind : kinds())
        sets.push_back(FrameSet::drawn(kind.key, kind.plan.frames(),
                                       [&](Sketch& s, int n) { kind.draw(s, kind.plan.at(n)); }));
    return sets;
}

}  // namespace contentgen

/*
 * Builds the frame sets of the soldier-like figures from a fixed table, one row per figure kind:
 * its key, look, scale, ground line, stance and clip plan. framesOf makes one Figure for a kind
 * and hands FrameSet::drawn a callback that draws a single frame. The callback looks the frame up
 * in the plan, takes its pose from PoseBook, and then draws the hover field, the figure and the
 * stamp dust, in that order, so later parts cover earlier ones. all walks the table, so the sets
 * come out in table order.
 */
#include "image/SoldierFrames.h"

#include <string>

#include "image/ClipPlan.h"
#include "image/Figure.h"
#include "image/PoseBook.h"

namespace contentgen {

namespace {

using H = FigureLook::Headgear;
using W = FigureLook::Weapon;
using R = ClipPlan::Range;
using Stance = PoseBook::Stance;

constexpr Colour kSkin = 0xE0B48C;
constexpr Colour kHoverGlow = 0x7FE9FF;

// One row of the table: everything framesOf needs to draw every frame of one figure.
struct FigureKind {
    std::string key;
    FigureLook look;
    // For the standing kinds, ground is 28 times unit. For example, bigFootMan has unit 48/28,
    // which gives 48. The kneeling mortar man has unit 1 but a ground of 24.
    double unit;    // pixels per figure unit
    double ground;  // y of the soles: the box's half height
    Stance stance;
    ClipPlan plan;
    bool charges = false;  // energy gathers at the weapon before a shot
};

// Frame ranges and the points shots leave from are those the game drives the
// clips with; facing +x, the registration point at the centre of the box.
const std::vector<FigureKind>& kinds() {
    // The table is built on the first call and kept for the rest of the program. Each plan gives
    // the total frame count, then ranges of {first, last, act, shot point}, then a list of frame
    // numbers. A trailing true after the plan sets charges.
    static const std::vector<FigureKind> all = {
        {"footmanImg", {0x5E7B3A, 0x4A5E2E, kSkin, 0x3F5A2A, 0x2B2B2B, 0x222222, H::Helmet, W::Rifle}, 1, 28,
         Stance::Standing,
         {51, {{1, 18, Act::Idle}, {19, 34, Act::Walk}, {35, 35, Act::Jump}, {36, 51, Act::Attack, {50, 0}}}, {37}}},
        {"throwerImg", {0xB8A46A, 0x8C7A4A, kSkin, 0x6E5F36, 0x3C5A2C, 0x3C5A2C, H::Cap, W::Grenade}, 1, 28,
         Stance::Standing, {45, {{1, 45, Act::Throw, {17, -28}}}, {21}}},
        {"rocketManImg", {0x4D5D7A, 0x3A465C, kSkin, 0x2F3A4D, 0x3F6B3A, 0xE0A030, H::Visor, W::Bazooka, 1, true}, 1, 28,
         Stance::Standing,
         {62, {{1, 20, Act::Idle}, {21, 36, Act::Walk}, {37, 37, Act::Jump}, {38, 62, Act::Attack, {36, -11}}}, {39}}},
        {"shieldManImg", {0x2E3F73, 0x22305A, kSkin, 0x1E2A4F, 0x333333, 0x9FC8FF, H::Visor, W::Pistol}, 1, 28,
         Stance::Standing,
         {33, {{1, 1, Act::Idle}, {2, 17, Act::Walk}, {18, 18, Act::Jump}, {19, 33, Act::Attack, {36, 2}}}, {24}}},
        {"shootManImg", {0x7A5C3A, 0x5C4630, kSkin, 0x5A4A2E, 0x2A2A2A, 0x222222, H::Helmet, W::MountedGun}, 1, 28,
         Stance::Standing, {41, {{1, 1, Act::Idle}, {2, 14, Act::Attack, {57, -3}}, {15, 41, Act::Die}}, {3, 8, 12}}},
        {"mortarManImg", {0x6B7563, 0x50584A, kSkin, 0x4B5444, 0x3A3F36, 0x222222, H::Helmet, W::Mortar}, 1, 24,
         Stance::Kneeling, {48, {{1, 28, Act::Attack, {36, -7}}, {29, 48, Act::Die}}, {18}}},
        {"fireManImg", {0xC8541E, 0x8E3A18, kSkin, 0x9A9A8A, 0x4A4A4A, 0x40C0C0, H::Hood, W::Flamer, 1, true}, 1, 28,
         Stance::Standing,
         {78, {{1, 20, Act::Idle}, {21, 36, Act::Walk}, {37, 54, Act::Attack, {34, 0}}, {55, 78, Act::Die}}, {38}}},
        {"bigFootMan", {0x6E2A2A, 0x4A1E1E, kSkin, 0x3A3A3A, 0x2E2E2E, 0xFF4030, H::Dome, W::HeavyGun, 1.35, true},
         48.0 / 28, 48, Stance::Standing,
         {141,
          {{1, 24, Act::Idle}, {25, 56, Act::Walk}, {57, 101, Act::Attack, {34, 9}}, {102, 141, Act::Attack, {58, 12}}},
          {73, 81, 88, 116}}},
        {"bossImg1", {0x5A2E7A, 0x3A1E50, 0xC9A27E, 0x2A2A2A, 0x777777, 0xD8E4F0, H::Horns, W::Blade, 1.1}, 35.0 / 28, 35,
         Stance::Standing,
         {153,
          {{1, 26, Act::Idle},
           {27, 42, Act::Walk},
           {43, 43, Act::Jump},
           {44, 76, Act::Strike, {35, 10}},
           {77, 107, Act::Attack, {42, 3}},
           {108, 108, Act::Defend},
           {109, 137, Act::Beaten},
           {138, 153, Act::DeadWalk}},
          {93}},
         true},
        {"bossImg2", {0x3E6E8E, 0x2C4E66, kSkin, 0x24445A, 0x2A2A2A, 0xFF5050, H::Visor, W::HeavyGun, 1.3, true},
         33.0 / 28, 33, Stance::Standing,
         {143,
          {{1, 30, Act::Idle},
           {31, 46, Act::Walk},
           {47, 47, Act::Jump},
           {48, 87, Act::Attack, {69, 9}},
           {88, 117, Act::Attack, {38, 11}},
           {118, 119, Act::Defend},
           {118, 127, Act::Beaten},
           {128, 143, Act::DeadWalk}},
          {61, 65, 68, 71, 104}}},
        {"bossImg4", {0x4B3C8C, 0x352A66, kSkin, 0x2A2050, 0x2A2050, 0x60F0FF, H::Dome, W::Orb, 1.2}, 33.0 / 28, 33,
         Stance::Hovering,
         {133,
          {{1, 30, Act::Idle}, {31, 42, Act::Walk}, {43, 78, Act::Attack, {30, 15}}, {79, 108, Act::Beaten}, {109, 133, Act::DeadWalk}},
          {62, 63}},
         true},
        {"bossImg5", {0x2E2E36, 0x24242A, kSkin, 0x3C3C48, 0x55555F, 0xE8B830, H::Dome, W::Cannon, 1.6, true}, 55.0 / 28,
         55, Stance::Standing,
         {157,
          {{1, 24, Act::Idle},
           {25, 41, Act::Walk},
           {42, 82, Act::Attack, {117, 27}},
           {97, 106, Act::Stamp, {30, -64}},
           {83, 122, Act::Attack, {30, -64}},
           {123, 157, Act::Collapse}},
          {63, 100}}},
    };
    // A reference to the static table, so it stays valid after the call returns.
    return all;
}

// Dust thrown up where a stamping foot comes down.
void drawDust(Sketch& sketch, const FigureKind& kind) {
    // Three ellipses of dust, centred 4 units above the soles. At unit 1 they sit at x = -24, 0
    // and 24, each 12 by 5 pixels.
    const Paint dust = Paint::solid(Colour(0xB8A88A).fade(0.7));
    for (double dx : {-0.8, 0.0, 0.8}) sketch.ellipse({dx * 30 * kind.unit, kind.ground - 4 * kind.unit}, 12 * kind.unit, 5 * kind.unit, dust);
}

// The field a hovering figure floats on.
void drawHover(Sketch& sketch, const FigureKind& kind, int step) {
    // The field's radius cycles through 9, 10 and 11 units as the step advances. For example, step
    // 4 gives 4 % 3 = 1, so 10 units. Its height is 0.3 of its width, and it lies 2 units below
    // the soles.
    const double r = (9 + step % 3) * kind.unit;
    sketch.ellipse({0, kind.ground + 2 * kind.unit}, r, r * 0.3, Paint::solid(kHoverGlow.fade(0.45)));
}

FrameSet framesOf(const FigureKind& kind) {
    const Figure figure(kind.look, kind.unit, kind.ground);
    // The callback is called with a sketch and a frame number. It reads the plan, look and scale
    // through the captured kind and figure.
    return FrameSet::drawn(kind.key, kind.plan.frames(), [&](Sketch& sketch, int n) {
        const ClipPlan::Frame frame = kind.plan.at(n);
        Pose pose = PoseBook::pose(frame, kind.stance);
        // Only kinds marked charges keep the pose's charge. All the others always draw with a
        // charge of 0.
        if (!kind.charges) pose.charge = 0;
        // The hover field is drawn before the figure so the figure covers it.
        if (kind.stance == Stance::Hovering) drawHover(sketch, kind, frame.step);
        figure.draw(sketch, pose);
        // The dust comes on step 3 of a Stamp range only, and is drawn after the figure so it
        // covers the feet.
        if (frame.act == Act::Stamp && frame.step == 3) drawDust(sketch, kind);
    });
}

}  // namespace

// One frame set per table row, in table order.
std::vector<FrameSet> SoldierFrames::all() {
    std::vector<FrameSet> sets;
    for (const FigureKind& kind : kinds()) sets.push_back(framesOf(kind));
    return sets;
}

}  // namespace contentgen

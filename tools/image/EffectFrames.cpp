/*
 * Builds the one-shot effect frame sets. Each Effect pairs an id and a frame count with a Drawer,
 * and `all` turns each into a FrameSet keyed "eftImg" + id. The drawer gets t from 0 on the first
 * frame to 1 on the last, and a step counting from 0. Drawers are either made by factories
 * (`muzzle`, `blast`, `splash`) that capture sizes and colours, or are plain functions. The body
 * effects draw the shared trooper figure in PoseBook poses; the rest are composed from Burst.
 */
#include "image/EffectFrames.h"

#include <cmath>
#include <functional>
#include <string>

#include "image/Burst.h"
#include "image/ClipPlan.h"
#include "image/Figure.h"
#include "image/PoseBook.h"

namespace contentgen {

namespace {

// t: 0 on the first frame, 1 on the last.
using Drawer = std::function<void(Sketch&, double t, int step)>;

constexpr Colour kFlash = 0xFFF2A0;
constexpr Colour kBlood = 0xB01010;
constexpr Colour kSpark = 0xFFD040;
constexpr Colour kElectric = 0x80E8FF;
constexpr Colour kSparkle = 0xB8FF60;

struct Effect {
    int id;
    int frames;
    Drawer draw;
};

// A fallen trooper: the body the dying foot troops leave.
const Figure& trooper() {
    // Built on first use and shared by every trooper effect. With unit 1 and ground 28, figure
    // units map straight to clip pixels, with the soles at y 28.
    static const Figure figure({0x66704C, 0x4C5438, 0xE0B48C, 0x4A5236, 0x2B2B2B, 0x222222}, 1, 28);
    return figure;
}

Drawer muzzle(double length, double width) {
    return [length, width](Sketch& s, double t, int) {
        // The flame shrinks to 40% of its length and 60% of its width by the last frame.
        const double l = length * (1 - 0.6 * t);
        const double w = width * (1 - 0.4 * t);
        // Five-point spike from the registration point out to x = l, with a white star near its
        // base.
        s.polygon({{0, -w}, {l * 0.45, -w * 0.5}, {l, 0}, {l * 0.45, w * 0.5}, {0, w}}, Paint::solid(kFlash.fade(1 - 0.5 * t)));
        s.star({w * 1.1, 0}, 5, w * 0.45, w * 1.1, 0, Paint::solid(Colour(0xFFFFFF).fade(1 - 0.75 * t)));
    };
}

Drawer blast(double radius, Colour sparks, int fireballs) {
    return [radius, sparks, fireballs](Sketch& s, double t, int) {
        // 10 sparks, reach 1.6 r, width 0.08 r, spread 180 either side (all round), heading −90
        // (up), dropping 0.3 r.
        Burst::sparks(s, {0, 0}, {10, radius * 1.6, radius * 0.08, 180, -90, radius * 0.3, sparks}, t);
        for (int i = 0; i < fireballs; ++i) {
            // The first fireball is centred and full size. The others sit at 137-degree steps on a
            // ring of 0.6 r at 0.6 size, and run their t faster (1 + 0.25 i), clamped at 1, so
            // they end sooner.
            const Point at = i == 0 ? Point{} : Point::polar(i * 137.0, radius * 0.6);
            Burst::fireball(s, at, radius * (i == 0 ? 1 : 0.6), std::min(1.0, t * (1 + 0.25 * i)));
        }
    };
}

Drawer splash(double reach, Colour colour, int drops) {
    return [reach, colour, drops](Sketch& s, double t, int) {
        // Drops spread 55 degrees either side of heading 180, towards −x, away from a hit coming
        // from +x.
        Burst::sparks(s, {0, 0}, {drops, reach, reach * 0.18, 55, 180, reach * 0.4, colour}, t);
        s.disc({0, 0}, reach * 0.25 * (1 - 0.7 * t), Paint::solid(colour.fade(1 - 0.75 * t)));
    };
}

void pickup(Sketch& s, double t, int step) {
    // The ring grows from radius 8 to 30 while its line thins from 4 to 1.
    const double r = 8 + 22 * t;
    const double fade = 1 - 0.75 * t;
    s.ellipse({0, 0}, r, r, Paint::outlined(Colour::argb(0), kSparkle.fade(fade), 3 * (1 - t) + 1));
    // Four stars 90 degrees apart, turning 15 degrees a step and rising 10 px over the effect.
    for (int i = 0; i < 4; ++i)
        s.star(Point::polar(i * 90.0 + step * 15, r * 0.7) + Point{0, -10 * t}, 4, 1.2, 4.5, 0, Paint::solid(Colour(0xFFF4A0).fade(fade)));
}

void fallen(Sketch& s, double t, int step, Act act, double tint) {
    Pose pose = PoseBook::pose({act, t, t, step}, PoseBook::Stance::Standing);
    if (tint > 0) {
        pose.tint = 0xFF6A10;
        // The tint strength scales down to 0 on the last frame.
        pose.tintAmount = tint * (1 - t);
    }
    trooper().draw(s, pose);
}

void shocked(Sketch& s, double, int step) {
    Pose pose = PoseBook::pose({Act::Idle}, PoseBook::Stance::Standing);
    // Arms and tint swap on every step, alternating between two poses.
    pose.armAngle = step % 2 ? -60 : 200;
    pose.backArm = step % 2 ? 240 : -40;
    pose.tint = step % 2 ? Colour(kElectric) : Colour(0x101010);
    pose.tintAmount = 0.75;
    {
        // This scope closes before the sparks, so only the body jitters by ±1.5 px.
        auto jitter = s.within(Affine::translation({step % 2 ? 1.5 : -1.5, 0}));
        trooper().draw(s, pose);
    }
    // A fixed t of 0.5 holds the sparks at one size; only their heading turns, 50 degrees a step.
    Burst::sparks(s, {0, -6}, {7, 30, 1.5, 180, step * 50.0, 0, kElectric}, 0.5);
}

void burned(Sketch& s, double t, int step) {
    fallen(s, t, step, Act::Die, 0.8);
    // The fireball drifts 30 px towards −x, and its t runs only from 0.25 to 0.75.
    Burst::fireball(s, {-t * 30, 14 - 10 * (1 - t)}, 16 * (1 - 0.5 * t), 0.25 + 0.5 * t);
}

void ashes(Sketch& s, double t, int step) {
    // A smoke t of 0.1 to 0.95 stays inside (0, 1), so smoke shows on every frame.
    Burst::smoke(s, {0, -8}, 20, 0.1 + 0.85 * t);
    Burst::sparks(s, {0, 0}, {6, 34, 1.5, 40, -90 + step * 5.0, -10, kSpark}, t);
}

void blownApart(Sketch& s, double t, int) {
    Burst::fireball(s, {0, 0}, 18, std::min(1.0, t * 1.5));
    // Two debris sprays heading around 190 to 200 degrees, mostly towards −x.
    Burst::debris(s, {0, 0}, {9, 60, 7, 80, 200, 40, 0x66704C}, t);
    Burst::debris(s, {0, 0}, {6, 45, 5, 90, 190, 40, kBlood}, t);
}

const std::vector<Effect>& effects() {
    // `all` divides by frames − 1, so each count must be at least 2; every entry here has 3 or
    // more.
    static const std::vector<Effect> all = {
        {1, 3, muzzle(14, 5)},
        {2, 3, muzzle(24, 6)},
        {3, 4, muzzle(32, 10)},
        {4, 4, splash(14, kSpark, 6)},
        {5, 8, pickup},
        {6, 10, blast(48, kSpark, 3)},
        {7, 9, blast(36, kSpark, 2)},
        {8, 12, blast(70, kSpark, 4)},
        {9, 8, blast(34, kElectric, 1)},
        {101, 12, [](Sketch& s, double t, int step) { fallen(s, t, step, Act::Die, 0); }},
        {102, 6, shocked},
        {103, 14, burned},
        {104, 10, ashes},
        {105, 5, splash(16, kBlood, 6)},
        {106, 5, splash(24, kBlood, 8)},
        {107, 10, blownApart},
    };
    return all;
}

}  // namespace

std::vector<FrameSet> EffectFrames::all() {
    std::vector<FrameSet> sets;
    for (const Effect& e : effects())
        sets.push_back(FrameSet::drawn("eftImg" + std::to_string(e.id), e.frames, [&](Sketch& s, int n) {
            // For 3 frames, n = 1, 2, 3 gives t 0, 0.5, 1 and steps 0, 1, 2.
            e.draw(s, static_cast<double>(n - 1) / (e.frames - 1), n - 1);
        }));
    return sets;
}

}  // namespace contentgen

/*
 * Draws burst effects onto a Sketch as a function of a progress value `t`. `fireball` builds on
 * `smoke`, layering a turning star and two shrinking discs over it. `debris` and `sparks` place
 * `spray.pieces` pieces at angles and distances taken from `scatter`, so a piece's place depends
 * only on its index and `t`. `easeOut` sets how far pieces have travelled, so they move fast at
 * first and slow towards the end.
 */
#include "image/Burst.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {

constexpr Colour kFireOuter = 0xE8501A;
constexpr Colour kFireMiddle = 0xFFA21F;
constexpr Colour kFireCore = 0xFFF3B0;
constexpr Colour kSmoke = 0x4A4440;

// Quadratic ease-out: 0 at t = 0 and 1 at t = 1, rising fastest at the start; t = 0.5 gives 0.75.
double easeOut(double t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

double Burst::scatter(int i, int n) {
    const double golden = 0.6180339887;
    // Golden-ratio sequence offset by half a slot: for i = 1 and n = 5, fmod(0.618 + 0.1, 1) =
    // 0.718. Consecutive indices land far apart, which spreads the pieces evenly. Callers pass
    // non-negative i, which keeps the result in [0, 1).
    return std::fmod(i * golden + 0.5 / n, 1.0);
}

void Burst::fireball(Sketch& s, Point centre, double radius, double t) {
    // Growth completes at t = 1/1.6 = 0.625, and the radius runs from 0.3 to 1 times `radius`.
    const double grow = easeOut(std::min(1.0, t * 1.6));
    const double r = radius * (0.3 + 0.7 * grow);
    // Heat reaches 0 at t ≈ 0.71; after that only the smoke and the outer star are drawn.
    const double heat = std::max(0.0, 1 - t * 1.4);
    // Drawn first so the fire covers it. Its own t stays at or below 0 until t = 1/6, so `smoke`
    // draws nothing before then; the puffs also drift upward by up to 0.2 radius.
    smoke(s, centre + Point{0, -radius * 0.2 * t}, r * 1.05, std::max(0.0, t * 1.2 - 0.2));
    // Nine-point star turning 40 degrees over the burst, fading to 20% opacity at t = 1.
    s.star(centre, 9, r * 0.75, r, t * 40, Paint::solid(kFireOuter.fade(1 - t * 0.8)));
    if (heat > 0) {
        s.disc(centre, r * 0.7 * (0.6 + 0.4 * heat), Paint::solid(kFireMiddle.fade(heat)));
        s.disc(centre, r * 0.4 * heat, Paint::solid(kFireCore.fade(heat)));
    }
}

void Burst::smoke(Sketch& s, Point centre, double radius, double t) {
    // Outside the open range (0, 1) nothing is drawn, so callers can pass a t that starts below 0
    // to delay the smoke.
    if (t <= 0 || t >= 1) return;
    const Paint puff = Paint::solid(kSmoke.fade(0.6 * (1 - t)));
    for (int i = 0; i < 5; ++i) {
        // Five puffs on a ring of 0.45 radius, at angles of scatter × 360, all rising by up to 0.8
        // radius and growing from 0.35 to 0.65 radius.
        const Point at = centre + Point::polar(scatter(i, 5) * 360, radius * 0.45) + Point{0, -radius * t * 0.8};
        s.disc(at, radius * (0.35 + 0.3 * t), puff);
    }
}

void Burst::debris(Sketch& s, Point centre, const Spray& spray, double t) {
    // Full strength until t = 0.7, then linear down to 0.25 at t = 1.
    const double fade = t > 0.7 ? 1 - 0.75 * (t - 0.7) / 0.3 : 1;
    for (int i = 0; i < spray.pieces; ++i) {
        const double u = scatter(i, spray.pieces);
        // u from 0 to 1 sweeps the angle from heading − spread to heading + spread.
        const double angle = spray.heading + (u * 2 - 1) * spray.spread;
        // Pieces with a larger u go further, between half and all of `reach`. The t² term makes
        // the drop speed up, reaching `spray.fall` at t = 1.
        const Point at = centre + Point::polar(angle, spray.reach * easeOut(t) * (0.5 + 0.5 * u)) +
                         Point{0, spray.fall * t * t};
        // The size draws on the sequence shifted by 7, so a piece's size does not follow its
        // angle; sizes range from 0.6 to 1.2 times `spray.size`.
        const double size = spray.size * (0.6 + 0.6 * scatter(i + 7, spray.pieces));
        // Holding `turned` applies the rotation about the piece, up to ±180 degrees at t = 1
        // depending on u, together with the fade, to the rect below. Each loop iteration ends the
        // scope.
        auto turned = s.within(Affine::rotation(t * 360 * (u - 0.5), at), fade);
        s.rect(at.x - size / 2, at.y - size / 3, size, size * 0.66, Paint::solid(spray.colour.shade(0.8 + 0.4 * u)));
    }
}

void Burst::sparks(Sketch& s, Point centre, const Spray& spray, double t) {
    const double fade = 1 - 0.8 * t;
    for (int i = 0; i < spray.pieces; ++i) {
        const double u = scatter(i, spray.pieces);
        const double angle = spray.heading + (u * 2 - 1) * spray.spread;
        // The streak runs from 0.6 of this distance to the full distance, so streaks lengthen as
        // they travel; only the outer end drops with `fall`.
        const double near = spray.reach * easeOut(t) * (0.4 + 0.6 * u);
        const Point a = centre + Point::polar(angle, near * 0.6);
        const Point b = centre + Point::polar(angle, near) + Point{0, spray.fall * t * t};
        // Streak width halves and opacity drops to 20% by t = 1.
        s.bar(a, b, spray.size * (1 - 0.5 * t), Paint::solid(spray.colour.fade(fade)));
    }
}

}  // namespace contentgen

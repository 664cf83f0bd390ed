/*
 * Builds one frame set per entry of a fixed table of shots. Each entry gives a key, a frame count,
 * a drawing style, a size and two colours. all() hands FrameSet::drawn a callback that dispatches
 * on style to one drawing function. Every function draws about the registration point facing +x,
 * and frame parity drives most flicker.
 */
#include "image/ProjectileFrames.h"

#include <cmath>
#include <string>

#include "image/Burst.h"

namespace contentgen {

namespace {

constexpr Colour kOutline = 0x1E1E1E;
// Beams reach this far from the origin; the ray and lightning entries also use it as their length.
constexpr double kRayLength = 640;

enum class Style { Ball, Tracer, Missile, Bomb, Grenade, Flame, Ray, Lightning, Orb };

struct Shot {
    std::string key;
    int frames;
    Style style;
    double length;  // along +x; a radius for round shots
    double width;
    Colour body;
    Colour glow;
};

// Odd frames draw at full size, even frames at 0.8.
double flicker(int frame) { return frame % 2 ? 1 : 0.8; }

// A faded halo, then the body core at 0.65 and a white centre at 0.3.
void ball(Sketch& s, const Shot& shot, int frame) {
    const double r = shot.length * flicker(frame);
    s.disc({0, 0}, r, Paint::solid(shot.glow.fade(0.6)));
    s.disc({0, 0}, r * 0.65, Paint::solid(shot.body));
    s.disc({0, 0}, r * 0.3, Paint::solid(0xFFFFFF));
}

// The tail stretches to -l on odd frames and shortens on even ones; the head's point sits at +l.
void tracer(Sketch& s, const Shot& shot, int frame) {
    const double l = shot.length / 2;
    s.polygon({{-l * flicker(frame), 0}, {l - 2, -shot.width / 2}, {l, 0}, {l - 2, shot.width / 2}}, Paint::solid(shot.glow));
    s.bar({l * 0.2, 0}, {l, 0}, shot.width * 0.5, Paint::solid(shot.body));
}

// A rocket or shell: a body along +x, fins at the back, exhaust behind a rocket.
void missile(Sketch& s, const Shot& shot, int frame, bool exhaust) {
    const double l = shot.length / 2;
    const double w = shot.width / 2;
    if (exhaust) Burst::fireball(s, {-l - 3, 0}, w * 1.6 * flicker(frame), 0.15);
    // Fins flare to 1.7 times the half-width at the tail.
    s.polygon({{-l, -w * 1.7}, {-l + 5, -w}, {-l + 5, w}, {-l, w * 1.7}}, Paint::outlined(shot.body.shade(0.7), kOutline));
    // The body runs from -l + 2 to l - 1.5w, where the nose cone begins.
    s.rect(-l + 2, -w, shot.length - 2 - w * 1.5, 2 * w, Paint::outlined(shot.body, kOutline));
    s.polygon({{l - w * 1.5, -w}, {l, 0}, {l - w * 1.5, w}}, Paint::outlined(shot.glow, kOutline));
}

void grenade(Sketch& s, const Shot& shot, int frame) {
    s.ellipse({0, 0}, shot.length / 2, shot.width / 2, Paint::outlined(shot.body, kOutline));
    s.rect(shot.length / 2 - 2, -2, 4, 4, Paint::solid(0x444444));
    // A fuse spark shows on odd frames only.
    if (frame % 2) s.star({shot.length / 2 + 3, 0}, 4, 1, 3, 0, Paint::solid(shot.glow));
}

void flame(Sketch& s, const Shot& shot, int frame) {
    const double r = shot.length;
    for (int i = 0; i < 3; ++i) {
        // Three blobs, 120 degrees apart at a quarter radius, turn 67 degrees per frame; their
        // sizes cycle through 0.55, 0.65 and 0.75 of r.
        const Point at = Point::polar(frame * 67.0 + i * 120, r * 0.25);
        s.disc(at, r * (0.55 + 0.1 * ((frame + i) % 3)), Paint::solid(shot.body.fade(0.75)));
    }
    // A seven-point star turns 23 degrees per frame.
    s.star({0, 0}, 7, r * 0.5, r, frame * 23.0, Paint::solid(shot.body.fade(0.85)));
    s.disc({0, 0}, r * 0.45, Paint::solid(shot.glow));
}

// Swells on its first frames and thins away on its last.
void ray(Sketch& s, const Shot& shot, int frame) {
    // Life is 0 on frame 1 and 1 on the last frame, and the width follows a sine over 0.15 to 0.85
    // of a half turn. For bltImg6, frame 1 has half-width 9 * sin(0.15π), about 4.1, and the beam
    // is widest between frames 3 and 4.
    const double life = static_cast<double>(frame - 1) / (shot.frames - 1);
    const double w = shot.width * std::sin(M_PI * (0.15 + 0.7 * life));
    s.rect(0, -w, kRayLength, 2 * w, Paint::solid(shot.glow.fade(0.5)));
    s.rect(0, -w / 2.5, kRayLength, w / 1.25, Paint::solid(shot.body));
    s.disc({0, 0}, w * 1.2, Paint::solid(shot.glow.fade(0.8)));
}

void lightning(Sketch& s, const Shot& shot, int frame) {
    std::vector<Point> upper;
    std::vector<Point> lower;
    // Seventeen points span the beam. Its ends are pinned to y = 0, and the middle jitters with
    // the frame.
    for (int i = 0; i <= 16; ++i) {
        const double x = kRayLength * i / 16;
        const double y = (i == 0 || i == 16) ? 0 : std::sin(i * 2.1 + frame * 1.7) * shot.width * 0.5;
        upper.push_back({x, y - 2.5});
        // Inserting at the front reverses the lower edge, so appending it to the upper edge closes
        // a band 5 px thick.
        lower.insert(lower.begin(), Point{x, y + 2.5});
    }
    s.rect(0, -shot.width * 0.5, kRayLength, shot.width, Paint::solid(shot.glow.fade(0.3)));
    upper.insert(upper.end(), lower.begin(), lower.end());
    s.polygon(upper, Paint::solid(shot.body));
    s.disc({0, 0}, shot.width * 0.6, Paint::solid(shot.glow.fade(0.8)));
}

void orb(Sketch& s, const Shot& shot, int frame) {
    const double r = shot.length;
    // A tail triangle trails 2.4 radii behind.
    s.polygon({{0, -r * 0.8}, {-r * 2.4, 0}, {0, r * 0.8}}, Paint::solid(shot.glow.fade(0.5)));
    // frame + 1 pulses the orb opposite in phase to a ball.
    s.disc({0, 0}, r * flicker(frame + 1), Paint::solid(shot.glow.fade(0.6)));
    s.disc({0, 0}, r * 0.7, Paint::solid(shot.body));
    s.disc({0, 0}, r * 0.3, Paint::solid(0xFFFFFF));
}

// Bomb reuses the missile body without exhaust.
void draw(Sketch& s, const Shot& shot, int frame) {
    switch (shot.style) {
        case Style::Ball: return ball(s, shot, frame);
        case Style::Tracer: return tracer(s, shot, frame);
        case Style::Missile: return missile(s, shot, frame, true);
        case Style::Bomb: return missile(s, shot, frame, false);
        case Style::Grenade: return grenade(s, shot, frame);
        case Style::Flame: return flame(s, shot, frame);
        case Style::Ray: return ray(s, shot, frame);
        case Style::Lightning: return lightning(s, shot, frame);
        case Style::Orb: return orb(s, shot, frame);
    }
}

// Built once and kept for the program's lifetime, so the references that all()'s callbacks hold
// stay valid.
const std::vector<Shot>& shots() {
    static const std::vector<Shot> all = {
        {"bltImg1", 2, Style::Ball, 6, 0, 0xFFB020, 0xFFE080},
        {"bltImg2", 2, Style::Tracer, 16, 3, 0xFFFFFF, 0xFFD040},
        {"bltImg3", 2, Style::Missile, 20, 6, 0x6A7A50, 0xD04030},
        {"bltImg4", 6, Style::Flame, 11, 0, 0xFF7A20, 0xFFE070},
        {"bltImg5", 1, Style::Tracer, 12, 3, 0xFFFFFF, 0x80FF80},
        {"bltImg6", 6, Style::Ray, kRayLength, 9, 0xFFFFFF, 0x40E8FF},
        {"bltImg7", 2, Style::Grenade, 10, 8, 0x3E5A2E, 0xFFE060},
        {"ebltImg1", 1, Style::Ball, 3.5, 0, 0xFF5020, 0xFFB080},
        {"ebltImg2", 1, Style::Bomb, 14, 6, 0x4A4A40, 0xB0A060},
        {"ebltImg3", 1, Style::Ball, 3, 0, 0xFF8040, 0xFFD0A0},
        {"ebltImg4", 1, Style::Bomb, 20, 8, 0x3C4450, 0xC03030},
        {"ebltImg5", 2, Style::Grenade, 10, 7, 0x5A4A30, 0xFFE060},
        {"ebltImg6", 2, Style::Missile, 20, 7, 0x7A3A30, 0xE0E0E0},
        {"ebltImg7", 6, Style::Flame, 20, 0, 0xFF6A10, 0xFFD860},
        {"ebltImg8", 2, Style::Missile, 16, 7, 0x555A3A, 0xD8B040},
        {"bossBltImg1", 3, Style::Orb, 14, 0, 0xE050FF, 0xA020E0},
        {"bossBltImg2", 4, Style::Lightning, kRayLength, 18, 0xE8FFFF, 0x60C8FF},
    };
    return all;
}

}  // namespace

std::vector<FrameSet> ProjectileFrames::all() {
    std::vector<FrameSet> sets;
    // Each callback draws its own shot for the frame number it is given.
    for (const Shot& shot : shots())
        sets.push_back(FrameSet::drawn(shot.key, shot.frames, [&](Sketch& s, int n) { draw(s, shot, n); }));
    return sets;
}

}  // namespace contentgen

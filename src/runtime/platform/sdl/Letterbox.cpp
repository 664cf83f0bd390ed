/*
 * Works out where the fixed-size stage sits in a window and maps window points back to stage
 * points. The constructor fits the largest evenly scaled stage into the window and centres it.
 * toStage and toStageClamped both undo that scaling through unclamped; the first refuses points
 * off the stage, and the second pulls them to the nearest edge.
 */
#include "Letterbox.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Stage.h"

namespace rt {

namespace {

constexpr double kWidth = Stage::WIDTH;
constexpr double kHeight = Stage::HEIGHT;

// The largest coordinate still on the stage: its edges are half-open.
double lastInside(double size) { return std::nextafter(size, 0.0); }

}  // namespace

Letterbox::Letterbox(int windowWidth, int windowHeight) {
    // A zero or negative size leaves the area empty, and both conversions detect that through
    // width 0.
    if (windowWidth <= 0 || windowHeight <= 0) return;
    // For example, a 1000 x 480 window gives scale min(1.25, 1) = 1, so the area is 800 x 480 at x
    // 100, y 0.
    double scale = std::min(windowWidth / kWidth, windowHeight / kHeight);
    area_.width = std::max(1, static_cast<int>(std::lround(kWidth * scale)));
    area_.height = std::max(1, static_cast<int>(std::lround(kHeight * scale)));
    area_.x = (windowWidth - area_.width) / 2;
    area_.y = (windowHeight - area_.height) / 2;
}

std::optional<Point> Letterbox::toStage(double windowX, double windowY) const {
    if (area_.width == 0) return std::nullopt;
    Point p = unclamped(windowX, windowY);
    // The stage is half-open: x = 800 is off it and x = 799.9 is on it. The negated test also
    // rejects NaN.
    if (!(p.x >= 0 && p.x < kWidth && p.y >= 0 && p.y < kHeight)) return std::nullopt;
    return p;
}

Point Letterbox::toStageClamped(double windowX, double windowY) const {
    if (area_.width == 0) return Point();
    Point p = unclamped(windowX, windowY);
    return Point(std::clamp(p.x, 0.0, lastInside(kWidth)), std::clamp(p.y, 0.0, lastInside(kHeight)));
}

Point Letterbox::unclamped(double windowX, double windowY) const {
    return Point((windowX - area_.x) * kWidth / area_.width, (windowY - area_.y) * kHeight / area_.height);
}

}  // namespace rt

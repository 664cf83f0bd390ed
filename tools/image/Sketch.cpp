/*
 * Collects shape items as XML strings, passing every coordinate through the current affine map and
 * fading every paint by the current opacity. A Scope sets a map and opacity for its lifetime and
 * restores them on destruction, so nested scopes compose. When the map is not axis-aligned, rects
 * and ellipses fall back to polygons. xml() wraps the items in one shape element.
 */
#include "image/Sketch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace contentgen {

namespace {

constexpr int kEllipseSides = 16;

// Tenths of a pixel are plenty, and keep the library small.
std::string number(double value) {
    // Rounds to tenths: 2.46 gives 2.5, and 3.04 gives 3.0, which prints as "3".
    double tenths = std::round(value * 10) / 10;
    // -0.04 rounds to -0.0, which compares equal to 0; assigning 0 stores positive zero.
    if (tenths == 0) tenths = 0;  // no "-0"
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", tenths);
    std::string s = text;
    // Drops a trailing ".0" so whole numbers print bare: "-12.0" becomes "-12".
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
}

std::string paintAttributes(const Paint& paint) {
    std::string out;
    // An invisible fill omits the attribute, and a stroke width of 1 is left implicit.
    if (!paint.fill.invisible()) out += " fill=\"" + paint.fill.hex() + "\"";
    if (paint.stroke) {
        out += " stroke=\"" + paint.stroke->hex() + "\"";
        if (paint.strokeWidth != 1) out += " strokeWidth=\"" + number(paint.strokeWidth) + "\"";
    }
    return out;
}

std::string pointList(const std::vector<Point>& points) {
    std::string out;
    for (const Point& p : points) {
        if (!out.empty()) out += ' ';
        out += number(p.x) + "," + number(p.y);
    }
    return out;
}

}  // namespace

// Composes the scope's map with the enclosing one and multiplies opacities: 0.5 inside 0.5 gives
// 0.25.
Sketch::Scope::Scope(Sketch& sketch, const Affine& map, double opacity)
    : sketch_(sketch), savedMap_(sketch.map_), savedOpacity_(sketch.opacity_) {
    sketch_.map_ = map.then(sketch_.map_);
    sketch_.opacity_ *= opacity;
}

// The saved values are restored, so scopes must end in reverse order of creation, as block scope
// ensures.
Sketch::Scope::~Scope() {
    sketch_.map_ = savedMap_;
    sketch_.opacity_ = savedOpacity_;
}

Paint Sketch::faded(const Paint& paint) const {
    Paint out = paint;
    out.fill = paint.fill.fade(opacity_);
    if (out.stroke) out.stroke = out.stroke->fade(opacity_);
    // Stroke width scales by the geometric mean of the axis scales: scales 2 and 8 make it four
    // times wider.
    out.strokeWidth = paint.strokeWidth * std::sqrt(std::fabs(map_.scaleX() * map_.scaleY()));
    return out;
}

bool Sketch::visible(const Paint& paint) const {
    // Nothing is emitted at zero opacity, or when neither fill nor stroke shows.
    return opacity_ > 0 && (!paint.fill.invisible() || (paint.stroke && !paint.stroke->invisible()));
}

void Sketch::add(const std::string& element, const Paint& paint) {
    items_.push_back("<" + element + paintAttributes(faded(paint)) + "/>");
}

void Sketch::rect(double x, double y, double width, double height, const Paint& paint) {
    if (!visible(paint)) return;
    // Under rotation or skew, the four corners are mapped one by one into a polygon.
    if (!map_.axisAligned()) {
        polygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}, paint);
        return;
    }
    const Point a = map_.apply({x, y});
    const Point b = map_.apply({x + width, y + height});
    // min and fabs keep width and height positive under a mirroring map.
    add("rect x=\"" + number(std::min(a.x, b.x)) + "\" y=\"" + number(std::min(a.y, b.y)) + "\" width=\"" +
            number(std::fabs(b.x - a.x)) + "\" height=\"" + number(std::fabs(b.y - a.y)) + "\"",
        paint);
}

void Sketch::ellipse(Point centre, double rx, double ry, const Paint& paint) {
    if (!visible(paint)) return;
    if (!map_.axisAligned()) {
        std::vector<Point> outline;
        // A 16-sided outline stands in for the ellipse.
        for (int i = 0; i < kEllipseSides; ++i) {
            const Point unit = Point::polar(360.0 * i / kEllipseSides);
            outline.push_back({centre.x + unit.x * rx, centre.y + unit.y * ry});
        }
        polygon(outline, paint);
        return;
    }
    const Point c = map_.apply(centre);
    const double w = 2 * rx * std::fabs(map_.scaleX());
    const double h = 2 * ry * std::fabs(map_.scaleY());
    add("ellipse x=\"" + number(c.x - w / 2) + "\" y=\"" + number(c.y - h / 2) + "\" width=\"" + number(w) +
            "\" height=\"" + number(h) + "\"",
        paint);
}

void Sketch::polygon(const std::vector<Point>& points, const Paint& paint) {
    // Fewer than three points draw nothing.
    if (!visible(paint) || points.size() < 3) return;
    std::vector<Point> mapped;
    for (const Point& p : points) mapped.push_back(map_.apply(p));
    add("polygon points=\"" + pointList(mapped) + "\"", paint);
}

void Sketch::bar(Point from, Point to, double width, const Paint& paint) {
    const Point along = to - from;
    const double length = along.length();
    if (length == 0) return;
    // Half the width, perpendicular to the bar: from (0,0) to (10,0) with width 4, side is (0,2)
    // and the bar spans y from -2 to 2.
    const Point side = Point{-along.y, along.x} * (width / 2 / length);
    polygon({from + side, to + side, to - side, from - side}, paint);
}

void Sketch::star(Point centre, int points, double inner, double outer, double degrees, const Paint& paint) {
    std::vector<Point> outline;
    for (int i = 0; i < 2 * points; ++i)
        outline.push_back(centre + Point::polar(degrees + 180.0 * i / points, i % 2 ? inner : outer));
    polygon(outline, paint);
}

std::string Sketch::xml() const {
    // An empty sketch yields an empty string, not an empty shape element.
    if (items_.empty()) return {};
    std::string out = "<shape>";
    for (const std::string& item : items_) out += item;
    return out + "</shape>";
}

}  // namespace contentgen

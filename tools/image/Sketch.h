#pragma once

#include <string>
#include <vector>

#include "image/Affine.h"
#include "image/Paint.h"
#include "image/Point.h"

namespace contentgen {

// The vector content of one frame, collected in the frame's own space and
// written as one <shape> of the symbol library. Drawing goes through the maps
// in force (see within) and the opacity in force.
class Sketch {
public:
    // Until it ends, everything drawn is mapped by `map` before the maps
    // already in force, and faded by `opacity`.
    class Scope {
    public:
        Scope(Sketch& sketch, const Affine& map, double opacity);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Sketch& sketch_;
        Affine savedMap_;
        double savedOpacity_;
    };

    Scope within(const Affine& map, double opacity = 1) { return Scope(*this, map, opacity); }

    void rect(double x, double y, double width, double height, const Paint& paint);
    void ellipse(Point centre, double rx, double ry, const Paint& paint);
    void disc(Point centre, double r, const Paint& paint) { ellipse(centre, r, r, paint); }
    void polygon(const std::vector<Point>& points, const Paint& paint);
    // A straight band of the given width from `from` to `to`.
    void bar(Point from, Point to, double width, const Paint& paint);
    // A star of `points` spikes between radii `inner` and `outer`, first spike at `degrees`.
    void star(Point centre, int points, double inner, double outer, double degrees, const Paint& paint);

    // "<shape>…</shape>", or "" when nothing was drawn.
    std::string xml() const;

private:
    Paint faded(const Paint& paint) const;
    bool visible(const Paint& paint) const;
    void add(const std::string& element, const Paint& paint);

    Affine map_;
    double opacity_ = 1;
    std::vector<std::string> items_;
};

}  // namespace contentgen

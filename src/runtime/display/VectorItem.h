#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace rt {

// One piece of a Shape's vector content, in the shape's own coordinates.
// Colours are straight ARGB. A stroke is centred on the outline.
struct VectorItem {
    enum class Kind { Rectangle, Ellipse, Polygon };

    Kind kind = Kind::Rectangle;
    Rectangle box;              // Rectangle and Ellipse: the bounding box
    std::vector<Point> points;  // Polygon: the vertices of a closed outline
    std::optional<std::uint32_t> fill;
    std::optional<std::uint32_t> stroke;
    double strokeWidth = 1;

    // The geometry's bounds, widened by half the stroke when there is one.
    Rectangle bounds() const;
};

}  // namespace rt

#pragma once

#include <optional>

#include "image/Colour.h"

namespace contentgen {

// How a shape item is filled and outlined.
struct Paint {
    Colour fill;
    std::optional<Colour> stroke;
    double strokeWidth = 1;

    static Paint solid(Colour fill) { return {fill, std::nullopt, 1}; }
    static Paint outlined(Colour fill, Colour stroke, double width = 1) { return {fill, stroke, width}; }
};

}  // namespace contentgen

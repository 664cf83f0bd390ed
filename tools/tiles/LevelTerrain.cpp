/*
 * Reads a level layout from the library. Its size comes from the position of the "br" marker. Each
 * child whose symbol is Lr (solid) or Lr2 (one-way) becomes a TerrainPiece, with corners in layout
 * coordinates.
 */
#include "tiles/LevelTerrain.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "runtime/display/MovieClip.h"

namespace contentgen {

namespace {

bool isA(const rt::DisplayObject& child, const char* className) {
    return child.symbol() && child.symbol()->isA(className);
}

TerrainPiece pieceOf(rt::DisplayObject& marker, bool oneWay) {
    const double degrees = marker.rotation();
    // Rotation is reset before the size is read, so width() and height() give the unturned size.
    // This changes the marker in the instantiated layout.
    marker.setRotation(0);
    const double hw = marker.width() * 0.5, hh = marker.height() * 0.5;
    const double radians = degrees * std::numbers::pi / 180;
    const double c = std::cos(radians), s = std::sin(radians);
    const auto corner = [&](double dx, double dy) {
        // Rotates an offset about the marker's position: at 90 degrees, (hw, -hh) goes to (x + hh,
        // y + hw).
        return rt::Point(marker.x() + dx * c - dy * s, marker.y() + dx * s + dy * c);
    };
    // Any nonzero rotation marks the piece turned.
    return {{corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh)}, oneWay, degrees != 0};
}

}  // namespace

LevelTerrain LevelTerrain::read(const rt::Library& library, int level) {
    const std::string layoutName = "Body" + std::to_string(level);
    const auto symbol = library.symbol(layoutName);
    const auto layout = symbol ? std::dynamic_pointer_cast<rt::MovieClip>(symbol->instantiate()) : nullptr;
    if (!layout) throw std::runtime_error("no layout " + layoutName);
    const auto corner = layout->getChildByName<rt::DisplayObject>("br");
    if (!corner) throw std::runtime_error("layout " + layoutName + " has no corner marker \"br\"");

    LevelTerrain terrain;
    terrain.width = corner->x();
    terrain.height = corner->y();
    for (int i = 0; i < layout->numChildren(); ++i) {
        const auto child = layout->getChildAt<rt::DisplayObject>(i);
        if (isA(*child, "Lr")) terrain.pieces.push_back(pieceOf(*child, false));
        if (isA(*child, "Lr2")) terrain.pieces.push_back(pieceOf(*child, true));
    }
    return terrain;
}

}  // namespace contentgen

#pragma once

#include <optional>

#include "DrawState.h"
#include "Font.h"
#include "PolygonRasterizer.h"
#include "TextBlock.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Path.h"
#include "runtime/display/VectorItem.h"

namespace rt {

// Draws into one target bitmap, optionally only inside a clip rectangle given
// in target pixels. Every primitive takes a DrawState: the matrix into target
// space and the colour transform with the alpha folded in.
//
// A disposed target or source throws DisposedBitmapError, whether it was
// disposed before the canvas was made or between two draws.
class Canvas {
public:
    explicit Canvas(BitmapData& target, const std::optional<Rectangle>& clip = std::nullopt);

    // The fill, then the stroke over it; edges are anti-aliased, and
    // whole-pixel axis-aligned rectangles come out exact.
    void drawVector(const VectorItem& item, const DrawState& state);
    // Nearest neighbour unless `smoothing`, which samples bilinearly.
    void drawBitmap(const BitmapData& source, const DrawState& state, bool smoothing = false);
    void drawText(const TextBlock& block, const DrawState& state, Font& font = Font::defaultFont());

private:
    Surface surface() const;
    void fillPath(std::uint32_t color);

    BitmapData& target_;
    IntRect clip_;
    Path path_;
    PolygonRasterizer polygons_;
};

}  // namespace rt

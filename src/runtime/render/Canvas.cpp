/*
 * Canvas turns draw calls into work for three rasterisers, all on a Surface built from the
 * target's pixels and the clip worked out once in the constructor. Vector items are outlined into
 * the one reused Path and filled by the PolygonRasterizer, bitmaps go to BitmapRasterizer, and
 * text goes to TextRasterizer. When a bitmap is drawn into itself, a copy is read instead of the
 * target.
 */
#include "Canvas.h"

#include <algorithm>

#include "BitmapRasterizer.h"
#include "PixelTransform.h"
#include "TextRasterizer.h"
#include "runtime/display/Outliner.h"

namespace rt {

Canvas::Canvas(BitmapData& target, const std::optional<Rectangle>& clip)
    : target_(target), clip_(IntRect{0, 0, target.width(), target.height()}) {
    // The clip is cut down to the bitmap's bounds, keeping the pixels whose centres lie inside it;
    // covering() gives IntRect{} for a clip with a non-finite or empty side.
    if (clip) clip_ = clip_.intersect(IntRect::covering(*clip));
}

Surface Canvas::surface() const { return Surface{target_.pixels(), target_.width(), clip_}; }

void Canvas::fillPath(std::uint32_t color) { polygons_.fill(path_, color, surface()); }

void Canvas::drawVector(const VectorItem& item, const DrawState& state) {
    PixelTransform color(state.color);
    if (item.fill) {
        // path_ is reused across draws, so it must be emptied before each outline, or the stroke
        // would refill the fill's edges.
        path_.clear();
        Outliner::appendFill(item, state.matrix, path_);
        fillPath(color.applyStraight(*item.fill));
    }
    if (item.stroke) {
        path_.clear();
        Outliner::appendStroke(item, state.matrix, path_);
        fillPath(color.applyStraight(*item.stroke));
    }
}

void Canvas::drawBitmap(const BitmapData& source, const DrawState& state, bool smoothing) {
    // Only the same object, compared by address, needs the copy below.
    if (&source != &target_) {
        BitmapRasterizer::draw(surface(), source, state.matrix, PixelTransform(state.color), smoothing);
        return;
    }
    // Drawing a bitmap into itself reads a snapshot, not pixels already overwritten.
    BitmapData snapshot(source.width(), source.height(), true, 0);
    // The pixel count is multiplied in size_t, so a large bitmap's width × height cannot overflow
    // int.
    std::copy_n(source.pixels(), static_cast<std::size_t>(source.width()) * source.height(), snapshot.pixels());
    BitmapRasterizer::draw(surface(), snapshot, state.matrix, PixelTransform(state.color), smoothing);
}

void Canvas::drawText(const TextBlock& block, const DrawState& state, Font& font) {
    TextRasterizer::draw(surface(), font, block, state);
}

}  // namespace rt

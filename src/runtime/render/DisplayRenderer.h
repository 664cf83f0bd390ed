#pragma once

#include <optional>

#include "Canvas.h"
#include "TextBlock.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/TextField.h"

namespace rt {

// Draws a display subtree into a bitmap through the rasteriser: containers in
// child order, shapes, bitmaps, text fields and a button's current state.
// Invisible objects below the root are skipped.
class DisplayRenderer {
public:
    explicit DisplayRenderer(BitmapData& target, const std::optional<Rectangle>& clip = std::nullopt);

    // The root's own transform and colour are not applied: `state` places it.
    void drawTree(const DisplayObject& root, const DrawState& state);

    // What a text field draws, for laying it out as drawing does.
    static TextBlock textBlockOf(const TextField& field);

private:
    void drawChild(const DisplayObject& child, const DrawState& parent);
    void drawContent(const DisplayObject& object, const DrawState& state);

    Canvas canvas_;
};

}  // namespace rt

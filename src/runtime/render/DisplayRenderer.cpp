/*
 * Draws a display subtree depth-first onto one Canvas. drawContent first sends a container's
 * children through drawChild, which skips invisible ones and builds each child's DrawState, then
 * draws the object's own content by its kind. BitmapData::draw is the entry from the display list.
 */
#include "DisplayRenderer.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/TextField.h"

namespace rt {

namespace {

// Left and any value outside the named enumerators both give TextAlign::Left.
TextAlign textAlignOf(TextField::Align align) {
    switch (align) {
        case TextField::Align::Center: return TextAlign::Center;
        case TextField::Align::Right: return TextAlign::Right;
        case TextField::Align::Left: break;
    }
    return TextAlign::Left;
}

}  // namespace

TextBlock DisplayRenderer::textBlockOf(const TextField& field) {
    TextBlock block;
    block.text = field.text();
    block.size = field.fontSize();
    // Whatever textColor()'s top byte holds, the block's alpha is 0xFF.
    block.color = 0xFF000000u | field.textColor();
    block.align = textAlignOf(field.align());
    block.width = field.boxWidth();
    block.height = field.boxHeight();
    return block;
}

DisplayRenderer::DisplayRenderer(BitmapData& target, const std::optional<Rectangle>& clip) : canvas_(target, clip) {}

// The root is drawn with `state` as given: neither its visibility nor its own matrix is checked
// here.
void DisplayRenderer::drawTree(const DisplayObject& root, const DrawState& state) { drawContent(root, state); }

void DisplayRenderer::drawChild(const DisplayObject& child, const DrawState& parent) {
    // Skipping an invisible child also skips its whole subtree.
    if (!child.visible()) return;
    // Alpha lives in the colour transform; it goes in separately so that it is
    // clamped at drawing time.
    ColorTransform color = child.colorTransform();
    double alpha = color.alphaMultiplier;
    // With the multiplier reset to 1, the alpha goes into DrawState::child only once, to be
    // clamped there. A multiplier of 1.5 is drawn as 1.
    color.alphaMultiplier = 1;
    drawContent(child, parent.child(child.matrix(), color, alpha));
}

void DisplayRenderer::drawContent(const DisplayObject& object, const DrawState& state) {
    // If the object is also one of the kinds below, its children are drawn first, so its own
    // content lands on top of them.
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        // A snapshot: nothing drawn can change the list, but the copy keeps every child alive.
        DisplayObjectContainer::Children children = container->children();
        // Children are drawn in list order, so later children cover earlier ones.
        for (const DisplayObjectPtr& child : children) drawChild(*child, state);
    }
    if (auto* shape = dynamic_cast<const Shape*>(&object)) {
        for (const VectorItem& item : shape->items()) canvas_.drawVector(item, state);
    } else if (auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        // A Bitmap with no bitmap data draws nothing.
        if (bitmap->bitmapData()) canvas_.drawBitmap(*bitmap->bitmapData(), state, bitmap->smoothing());
    } else if (auto* field = dynamic_cast<const TextField*>(&object)) {
        canvas_.drawText(textBlockOf(*field), state);
    } else if (auto* button = dynamic_cast<const SimpleButton*>(&object)) {
        // The button's face goes through drawChild, so its visibility, matrix and colour apply. A
        // null face draws nothing.
        if (const DisplayObjectPtr& face = button->currentStateObject()) drawChild(*face, state);
    }
}

// The display list's own way into this renderer, defined here so that
// display/ needs nothing of render/.
void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const ColorTransform* colorTransform,
                      const Rectangle* clipRect) {
    // A disposed target throws here, before any renderer is made.
    checkAlive();
    std::optional<Rectangle> clip;
    if (clipRect) clip = *clipRect;
    // A renderer is made for each call. A missing colour transform means a default ColorTransform,
    // and the alpha is 1.
    DisplayRenderer(*this, clip).drawTree(source, DrawState(matrix, colorTransform ? *colorTransform : ColorTransform()));
}

}  // namespace rt

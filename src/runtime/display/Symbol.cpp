/*
 * Builds display objects from symbol data. Placement::make creates one child with its authored
 * name, transform, visibility and props, and tags it with its continuity key. instantiate builds a
 * whole symbol according to its base kind.
 */
#include "Symbol.h"

#include "Bitmap.h"
#include "MovieClip.h"
#include "Shape.h"
#include "SimpleButton.h"

namespace rt {

// Uses the name, or the id when there is no name, and returns an empty string when both are empty.
// The kind prefix keeps, say, a shape and a text field with the same name from matching. Instances
// also carry their symbol's class name.
std::string Symbol::Placement::continuityKey() const {
    const std::string& key = name.empty() ? id : name;
    if (key.empty()) return {};
    switch (kind) {
        case Kind::Instance: return "instance:" + symbol->className + "#" + key;
        case Kind::Shape: return "shape#" + key;
        case Kind::Text: return "text#" + key;
        case Kind::Bitmap: return "bitmap#" + key;
    }
    return {};
}

namespace {

DisplayObjectPtr makeShape(const std::vector<VectorItem>& items) {
    auto shape = std::make_shared<Shape>();
    for (const VectorItem& item : items) shape->addItem(item);
    return shape;
}

DisplayObjectPtr makeText(const Symbol::Text& authored) {
    auto field = std::make_shared<TextField>();
    field->setBoxSize(authored.width, authored.height);
    field->setFontSize(authored.fontSize);
    field->setTextColor(authored.color);
    field->setAlign(authored.align);
    field->setType(authored.type);
    field->setSelectable(authored.selectable);
    field->setText(authored.text);
    return field;
}

}  // namespace

DisplayObjectPtr Symbol::Placement::make() const {
    DisplayObjectPtr object;
    switch (kind) {
        case Kind::Instance: object = std::dynamic_pointer_cast<DisplayObject>(symbol->instantiate()); break;
        case Kind::Shape: object = makeShape(items); break;
        case Kind::Text: object = makeText(text); break;
        case Kind::Bitmap: object = std::make_shared<Bitmap>(bitmap, "auto", smoothing); break;
    }
    // The name is set only when one was authored, so an unnamed placement keeps the object's own
    // name.
    if (!name.empty()) object->setName(name);
    object->applyPlacement(matrix, parts, alpha);
    object->setVisible(visible);
    for (const auto& [key, value] : props) object->setProp(key, value);
    // The key is recorded last, once every authored value has been applied.
    object->placementKey_ = continuityKey();
    return object;
}

// Walks from this symbol through each baseSymbol, so a symbol counts as an instance of its own
// class and of every base.
bool Symbol::isA(std::string_view name) const {
    for (const Symbol* s = this; s; s = s->baseSymbol.get())
        if (s->className == name) return true;
    return false;
}

// A frame index past the last frame gives an empty sprite rather than failing.
std::shared_ptr<Sprite> Symbol::spriteOf(std::size_t frameIndex) const {
    auto sprite = std::make_shared<Sprite>();
    if (frameIndex < frames.size())
        for (const Placement& p : frames[frameIndex].children) sprite->addChild(p.make());
    return sprite;
}

ObjectPtr Symbol::instantiate() const {
    std::shared_ptr<DisplayObject> object;
    switch (base) {
        // The BitmapData and MovieClip cases return at once and skip the symbol_ tag below. The
        // bitmap starts filled with 0xFFFFFFFF, and the clip's constructor builds its own frame 1.
        case Base::BitmapData: return std::make_shared<BitmapData>(bitmapWidth, bitmapHeight, true, 0xFFFFFFFF);
        case Base::MovieClip: return std::make_shared<MovieClip>(shared_from_this());
        case Base::Sprite: object = spriteOf(0); break;
        case Base::SimpleButton: {
            // A state with no frame is null, which SimpleButton shows as the up state.
            auto state = [&](std::size_t i) { return i < frames.size() ? spriteOf(i) : nullptr; };
            object = std::make_shared<SimpleButton>(state(0), state(1), state(2), state(3));
            break;
        }
    }
    // Reached only for the Sprite and SimpleButton bases.
    object->symbol_ = shared_from_this();
    return object;
}

}  // namespace rt

#include "HitTest.h"

#include "Bitmap.h"
#include "DisplayObjectContainer.h"
#include "Outliner.h"
#include "Path.h"
#include "Shape.h"
#include "SimpleButton.h"
#include "Stage.h"
#include "TextField.h"

namespace rt {

namespace {

// Whether a horizontal ray from the point to the right crosses the outlines
// with a non-zero winding. A crossing exactly at the point does not count, so
// a left or top edge is inside and a right or bottom edge outside, as for
// Rectangle::containsPoint.
bool windsAround(const Path& path, const Point& p) {
    int winding = 0;
    for (std::size_t c = 0; c < path.contourCount(); ++c) {
        std::span<const Point> contour = path.contour(c);
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Point& a = contour[i];
            const Point& b = contour[(i + 1) % contour.size()];
            bool down = a.y <= p.y && p.y < b.y;
            bool up = b.y <= p.y && p.y < a.y;
            if (!down && !up) continue;
            double crossingX = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (crossingX > p.x) winding += down ? 1 : -1;
        }
    }
    return winding != 0;
}

bool shapeContains(const Shape& shape, const Matrix& toSpace, const Point& p) {
    Path path;
    for (const VectorItem& item : shape.items()) {
        if (item.fill) {
            path.clear();
            Outliner::appendFill(item, toSpace, path);
            if (windsAround(path, p)) return true;
        }
        if (item.stroke) {
            path.clear();
            Outliner::appendStroke(item, toSpace, path);
            if (windsAround(path, p)) return true;
        }
    }
    return false;
}

bool rectangleContains(const Rectangle& box, const Matrix& toSpace, const Point& p) {
    VectorItem area;
    area.box = box;
    Path path;
    Outliner::appendFill(area, toSpace, path);
    return windsAround(path, p);
}

bool childContains(const DisplayObject& child, const Matrix& parentToSpace, const Point& p, bool countInvisible) {
    return (countInvisible || child.visible()) &&
           HitTest::content(child, parentToSpace.after(child.matrix()), p, countInvisible);
}

bool isInteractive(const DisplayObject& object) {
    return dynamic_cast<const DisplayObjectContainer*>(&object) || dynamic_cast<const TextField*>(&object) ||
           dynamic_cast<const SimpleButton*>(&object);
}

// The target among a visible interactive object and its subtree, or null when
// the point goes through.
DisplayObjectPtr pick(const DisplayObjectPtr& object, const Matrix& toStage, const Point& p) {
    auto* container = dynamic_cast<const DisplayObjectContainer*>(object.get());
    if (!container || !container->mouseChildren())
        return object->mouseEnabled() && HitTest::content(*object, toStage, p, false) ? object : nullptr;
    const DisplayObjectContainer::Children& children = container->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const DisplayObjectPtr& child = *it;
        if (!child->visible()) continue;
        Matrix childToStage = toStage.after(child->matrix());
        if (isInteractive(*child)) {
            if (DisplayObjectPtr target = pick(child, childToStage, p)) return target;
        } else if (container->mouseEnabled() && child->mouseEnabled() &&
                   HitTest::content(*child, childToStage, p, false)) {
            return object;  // plain content (a shape, a bitmap) belongs to its container
        }
    }
    return nullptr;
}

// The stage held strongly, or merely pointed to when nothing owns it.
DisplayObjectPtr held(Stage& stage) {
    if (auto owned = stage.weak_from_this().lock()) return std::static_pointer_cast<DisplayObject>(owned);
    return DisplayObjectPtr(DisplayObjectPtr(), &stage);
}

}  // namespace

bool HitTest::content(const DisplayObject& object, const Matrix& toSpace, const Point& point, bool countInvisible) {
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const DisplayObjectPtr& child : container->children())
            if (childContains(*child, toSpace, point, countInvisible)) return true;
        return false;
    }
    if (auto* shape = dynamic_cast<const Shape*>(&object)) return shapeContains(*shape, toSpace, point);
    if (auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        const BitmapDataPtr& data = bitmap->bitmapData();
        return data && !data->disposed() && rectangleContains(data->rect(), toSpace, point);
    }
    if (auto* field = dynamic_cast<const TextField*>(&object))
        return rectangleContains(Rectangle(0, 0, field->boxWidth(), field->boxHeight()), toSpace, point);
    if (auto* button = dynamic_cast<const SimpleButton*>(&object)) {
        const DisplayObjectPtr& hitArea = button->hitTestState();
        return hitArea && childContains(*hitArea, toSpace, point, countInvisible);
    }
    return false;
}

DisplayObjectPtr HitTest::targetAt(Stage& stage, const Point& stagePoint) {
    DisplayObjectPtr root = held(stage);
    // As when drawing the screen, the stage's own transform is not applied.
    DisplayObjectPtr target = pick(root, Matrix(), stagePoint);
    return target ? target : root;
}

}  // namespace rt

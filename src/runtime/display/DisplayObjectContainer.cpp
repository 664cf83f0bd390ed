/*
 * Keeps each container's ordered child list and each child's parent_ back-pointer in step.
 * insertChild checks the child and the index, then takes the child out of its old parent through
 * detach and lists it here. Only when that move brings the child onto a stage does it dispatch
 * ADDED_TO_STAGE over the child's subtree. Both removal methods end in detach, and lookups scan
 * the list by address or by name.
 */
#include "DisplayObjectContainer.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "Stage.h"

namespace rt {

// Children kept alive by other owners must not point back at a destroyed container.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (const DisplayObjectPtr& child : children_) {
        child->parent_ = nullptr;
        child->placedBy_ = nullptr;  // a clip made later at this address must not take it for its own
    }
}

namespace {

// The whole subtree is gathered before any event fires, so listeners that move children cannot
// disturb the walk; stage() is checked again for each object at dispatch.
void dispatchAddedToStage(const DisplayObjectPtr& root) {
    std::vector<DisplayObjectPtr> subtree{root};
    // Indexing rather than iterators, because appending to the vector can reallocate it.
    for (std::size_t i = 0; i < subtree.size(); ++i)
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(subtree[i].get()))
            subtree.insert(subtree.end(), c->children().begin(), c->children().end());
    for (const DisplayObjectPtr& object : subtree)
        if (object->stage()) object->dispatchEvent(Event(Event::ADDED_TO_STAGE));
}

}  // namespace

void DisplayObjectContainer::insertChild(const DisplayObjectPtr& child, std::optional<int> index) {
    if (!child) throw std::invalid_argument("addChild: the child is null");
    auto* asContainer = dynamic_cast<const DisplayObjectContainer*>(child.get());
    // contains climbs the parent chain from this, so adding this container itself or any of its
    // ancestors is refused before anything changes.
    if (asContainer && asContainer->contains(this))
        throw std::invalid_argument("addChild: an object cannot be added to itself or to its own descendant");
    // The child's own place does not count when it moves within this container.
    int others = numChildren() - (child->parent_ == this ? 1 : 0);
    // For example, with three children and the child already one of them, others is 2, so the
    // default index 2 puts it on top once its old slot is gone.
    int at = index.value_or(others);
    if (at < 0 || at > others)
        throw std::out_of_range("addChildAt: index " + std::to_string(at) + " is outside 0.." + std::to_string(others));
    // Read before detaching, so a move that stays on the stage dispatches nothing.
    bool wasOnStage = child->stage() != nullptr;
    if (child->parent_) child->parent_->detach(child->parent_->indexOf(child.get()));
    children_.insert(children_.begin() + at, child);
    child->parent_ = this;
    if (!wasOnStage && stage()) dispatchAddedToStage(child);
}

DisplayObjectPtr DisplayObjectContainer::detach(int index) {
    // The index must be in range. The local copy keeps the child alive past erase, and clearing
    // placedBy_ stops a MovieClip from treating it as its timeline child.
    DisplayObjectPtr child = children_[index];
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    child->placedBy_ = nullptr;
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject* child) {
    int index = indexOf(child);
    if (index < 0) throw std::invalid_argument("removeChild: the object is not a child of this container");
    return detach(index);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("removeChildAt: index " + std::to_string(index) + " is out of range");
    return detach(index);
}

DisplayObjectPtr DisplayObjectContainer::childAt(int index) const {
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("getChildAt: index " + std::to_string(index) + " is out of range");
    return children_[index];
}

DisplayObjectPtr DisplayObjectContainer::childNamed(std::string_view name) const {
    for (const DisplayObjectPtr& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::indexOf(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    int index = indexOf(child);
    if (index < 0) throw std::invalid_argument("getChildIndex: the object is not a child of this container");
    return index;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("setChildIndex: index " + std::to_string(index) + " is out of range");
    // Erase, then insert: moving index 0 to 2 in [a, b, c] gives [b, c, a].
    DisplayObjectPtr held = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, held);
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    // A null object ends the climb at once and gives false.
    for (const DisplayObject* p = object; p; p = p->parent())
        if (p == this) return true;
    return false;
}

Rectangle DisplayObjectContainer::contentBounds(const Matrix& toSpace) const {
    Rectangle bounds;
    for (const DisplayObjectPtr& c : children_) bounds = bounds.unionWith(boundsOfChild(*c, toSpace));
    return bounds;
}

}  // namespace rt

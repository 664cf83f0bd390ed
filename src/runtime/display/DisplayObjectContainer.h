#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "DisplayObject.h"

namespace rt {

// A display object with children, drawn in order: index 0 at the bottom.
// Index and argument errors throw std::out_of_range and std::invalid_argument.
class DisplayObjectContainer : public DisplayObject {
public:
    // Children that outlive their container are left without a parent, and
    // belong to no timeline.
    ~DisplayObjectContainer() override;

    using Children = std::vector<DisplayObjectPtr>;

    // Takes the child out of any container it is in and puts it on top.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        insertChild(child, std::nullopt);
        return child;
    }
    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
        insertChild(child, index);
        return child;
    }
    // Answers the removed child, so the caller may keep it.
    DisplayObjectPtr removeChild(const DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);

    int numChildren() const { return static_cast<int>(children_.size()); }
    // Null when the child is not of class T: getChildAt<MovieClip>(i).
    template <class T = DisplayObject>
    std::shared_ptr<T> getChildAt(int index) const {
        return std::dynamic_pointer_cast<T>(childAt(index));
    }
    // The first child with that name, or null.
    template <class T = DisplayObject>
    std::shared_ptr<T> getChildByName(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(childNamed(name));
    }
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    // True for this container itself and for every descendant.
    bool contains(const DisplayObject* object) const;

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool value) { mouseChildren_ = value; }

    // The children in drawing order, for walks that do not change the list.
    const Children& children() const { return children_; }

protected:
    Rectangle contentBounds(const Matrix& toSpace) const override;

private:
    friend class MovieClip;

    void insertChild(const DisplayObjectPtr& child, std::optional<int> index);
    DisplayObjectPtr childAt(int index) const;
    DisplayObjectPtr childNamed(std::string_view name) const;
    int indexOf(const DisplayObject* child) const;
    DisplayObjectPtr detach(int index);

    Children children_;
    bool mouseChildren_ = true;
};

}  // namespace rt

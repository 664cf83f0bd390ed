#pragma once

#include <vector>

#include "DisplayObject.h"
#include "VectorItem.h"

namespace rt {

// Vector art: rectangles, ellipses and polygons in the shape's own space,
// drawn in order. Its bounds are the union of its items' bounds.
class Shape : public DisplayObject {
public:
    const std::vector<VectorItem>& items() const { return items_; }
    void addItem(VectorItem item) { items_.push_back(std::move(item)); }
    void clear() { items_.clear(); }

protected:
    Rectangle contentBounds(const Matrix& toSpace) const override;

private:
    std::vector<VectorItem> items_;
};

}  // namespace rt

#include "Shape.h"

namespace rt {

// Unions each item's local bounds first, then maps the result through toSpace once.
Rectangle Shape::contentBounds(const Matrix& toSpace) const {
    Rectangle local;
    for (const VectorItem& item : items_) local = local.unionWith(item.bounds());
    return boundsOf(local, toSpace);
}

}  // namespace rt

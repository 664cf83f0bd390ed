#pragma once

#include "DisplayObject.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"

namespace rt {

class Stage;

// Whether a point falls on what is drawn, through the same outlines the
// rasteriser fills: shapes by their fill and stroke under the non-zero rule,
// bitmaps by their rectangle (not their pixels' alpha), text fields by their
// box, buttons by their hit state, containers by any child. Alpha plays no part.
class HitTest {
public:
    // `point` and `toSpace` are in one space: `toSpace` maps the object's own
    // coordinates into it. The object's own visibility is the caller's matter;
    // below it, invisible objects count only when `countInvisible`.
    static bool content(const DisplayObject& object, const Matrix& toSpace, const Point& point, bool countInvisible);

    // The object that takes the pointer at a stage point: the deepest
    // interactive object (container, text field, button) whose drawn content is
    // topmost under the point. Invisible objects are never hit. An object with
    // mouseEnabled false lets the point through its own content (its children
    // still take it); a container with mouseChildren false takes the point for
    // its whole subtree. The stage when nothing else does.
    static DisplayObjectPtr targetAt(Stage& stage, const Point& stagePoint);
};

}  // namespace rt

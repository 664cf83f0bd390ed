#pragma once

#include <optional>

#include "runtime/geom/Point.h"

namespace rt {

// The 800 x 480 stage scaled to fit a window of any size, keeping its shape:
// centred, with black bars on the two sides that are left over.
class Letterbox {
public:
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    Letterbox(int windowWidth, int windowHeight);

    // Where the stage is drawn, in window pixels (empty for an empty window).
    Area stageArea() const { return area_; }

    // A window point in stage coordinates, or nothing when it is not on the stage.
    std::optional<Point> toStage(double windowX, double windowY) const;
    // The stage point nearest to a window point: where a drag that left the stage ends.
    Point toStageClamped(double windowX, double windowY) const;

private:
    Point unclamped(double windowX, double windowY) const;

    Area area_;
};

}  // namespace rt

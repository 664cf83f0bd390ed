#pragma once

#include "DisplayRenderer.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"

namespace rt {

// The screen: the stage drawn over its black background into an 800 x 480
// opaque framebuffer.
class StageRenderer {
public:
    StageRenderer();

    void render(const Stage& stage);
    BitmapData& framebuffer() { return *framebuffer_; }
    const BitmapDataPtr& framebufferPtr() const { return framebuffer_; }

private:
    BitmapDataPtr framebuffer_;
    DisplayRenderer renderer_;  // kept, so its scanline buffers are reused every frame
};

}  // namespace rt

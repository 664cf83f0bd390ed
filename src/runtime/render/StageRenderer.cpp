/*
 * Each render clears the stage-sized framebuffer to opaque black, then draws the stage's tree
 * through a renderer bound to it.
 */
#include "StageRenderer.h"

#include "Compositor.h"

namespace rt {

StageRenderer::StageRenderer()
    : framebuffer_(std::make_shared<BitmapData>(Stage::WIDTH, Stage::HEIGHT, false, 0xFF000000)),
      renderer_(*framebuffer_) {}

void StageRenderer::render(const Stage& stage) {
    Compositor::fillSolid(framebuffer_->pixels(), Stage::WIDTH * Stage::HEIGHT, 0xFF000000);
    renderer_.drawTree(stage, DrawState());
}

}  // namespace rt

/*
 * Renders the stage into a fresh framebuffer, then writes that framebuffer as a PNG at the path.
 */
#include "Screenshot.h"

#include "StageRenderer.h"
#include "runtime/display/PngCodec.h"

namespace rt {

void Screenshot::write(const Stage& stage, const std::string& path) {
    StageRenderer renderer;
    renderer.render(stage);
    PngCodec::write(renderer.framebuffer(), path);
}

}  // namespace rt

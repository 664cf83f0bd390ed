#include "Screenshot.h"

#include "PngCodec.h"
#include "StageRenderer.h"

namespace rt {

void Screenshot::write(const Stage& stage, const std::string& path) {
    StageRenderer renderer;
    renderer.render(stage);
    PngCodec::write(renderer.framebuffer(), path);
}

}  // namespace rt

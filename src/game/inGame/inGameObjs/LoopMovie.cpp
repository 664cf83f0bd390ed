/*
 * Loops the animation every render pass and, on removal, disposes each frame texture and drops the
 * movie.
 */
#include "game/inGame/inGameObjs/LoopMovie.h"

#include <cstddef>

namespace game {

void LoopMovie::render() { _img->loopPlay(1, _img->totalFrames()); }

void LoopMovie::distory() {
    if (!_img) return;
    const auto& textures = _img->frames()->texs;
    for (std::size_t i = textures.size(); i-- > 0;) textures[i]->dispose();
    _img = nullptr;
}

}  // namespace game

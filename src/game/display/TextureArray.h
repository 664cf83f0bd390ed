#pragma once

#include <memory>
#include <vector>

#include "game/display/Texture.h"
#include "runtime/display/MovieClip.h"

namespace game {

// The frames of one clip, rasterised once and shared by every object that
// shows them: frame n is texs[n - 1].
class TextureArray {
public:
    // Empty without a clip.
    explicit TextureArray(const rt::MovieClipPtr& clip = nullptr);

    // One texture per frame of the clip. The clip is taken out of its
    // container and left detached, at (0, 0), on its last frame.
    static std::vector<TexturePtr> makeFrames(const rt::MovieClipPtr& clip);

    std::vector<TexturePtr> texs;
};

using TextureArrayPtr = std::shared_ptr<TextureArray>;

}  // namespace game

#pragma once

#include <cstdint>
#include <memory>

#include "runtime/display/BitmapData.h"

namespace game {

// One rasterised frame of a clip, with the offset from the clip's registration
// point to the image's top-left corner (whole pixels).
class Texture : public rt::BitmapData {
public:
    Texture(int width, int height, bool transparent = true, std::uint32_t fillColor = 0)
        : rt::BitmapData(width, height, transparent, fillColor) {}

    double x = 0;
    double y = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace game

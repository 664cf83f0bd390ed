#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "runtime/core/Number.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

// Rasterises a clip the way the image preloader does: one transparent bitmap
// a frame, sized to the frame's bounds, with the offset from the registration
// point to its top-left corner.
namespace content {

struct Texture {
    rt::BitmapDataPtr pixels;
    double x = 0;
    double y = 0;
};

inline std::vector<Texture> rasterise(const std::shared_ptr<rt::MovieClip>& clip) {
    auto holder = std::make_shared<rt::Sprite>();
    holder->addChild(clip);
    clip->setY(0);
    clip->setX(0);
    std::vector<Texture> textures;
    const int frames = clip->totalFrames();
    for (int f = 1; f <= frames; ++f) {
        clip->gotoAndStop(f);
        rt::Rectangle b = clip->getBounds(holder.get());
        b.x = rt::mathRound(b.x);
        b.y = rt::mathRound(b.y);
        const rt::Matrix place(1, 0, 0, 1, -b.x, -b.y);
        b.width = std::max(b.width, 1.0);
        b.height = std::max(b.height, 1.0);
        auto pixels = std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(b.width)),
                                                      static_cast<int>(std::ceil(b.height)), true, 0);
        pixels->draw(*holder, place);
        textures.push_back({pixels, b.x, b.y});
    }
    holder->removeChild(clip.get());
    return textures;
}

inline std::size_t bytesOf(const std::vector<Texture>& textures) {
    std::size_t bytes = 0;
    for (const Texture& t : textures) bytes += static_cast<std::size_t>(t.pixels->width()) * t.pixels->height() * 4;
    return bytes;
}

}  // namespace content

#include "game/display/TextureArray.h"

#include <cmath>

#include "runtime/core/Number.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

// The frame's bounds in the holder, origin on whole pixels and at least 1 x 1.
rt::Rectangle frameArea(const rt::MovieClip& clip, const rt::Sprite& holder) {
    rt::Rectangle bounds = clip.getBounds(&holder);
    bounds.x = rt::mathRound(bounds.x);
    bounds.y = rt::mathRound(bounds.y);
    if (bounds.width < 1) bounds.width = 1;
    if (bounds.height < 1) bounds.height = 1;
    return bounds;
}

TexturePtr drawFrame(const rt::MovieClip& clip, const rt::Sprite& holder) {
    const rt::Rectangle area = frameArea(clip, holder);
    auto texture = std::make_shared<Texture>(rt::toInt(std::ceil(area.width)), rt::toInt(std::ceil(area.height)));
    texture->x = area.x;
    texture->y = area.y;
    texture->draw(holder, rt::Matrix(1, 0, 0, 1, -area.x, -area.y));
    return texture;
}

}  // namespace

TextureArray::TextureArray(const rt::MovieClipPtr& clip) {
    if (clip) texs = makeFrames(clip);
}

std::vector<TexturePtr> TextureArray::makeFrames(const rt::MovieClipPtr& clip) {
    // The holder gives the clip a parent space that keeps its own scale and rotation.
    auto holder = std::make_shared<rt::Sprite>();
    holder->addChild(clip);
    clip->setY(0);
    clip->setX(0);
    std::vector<TexturePtr> frames;
    const int count = clip->totalFrames();
    for (int f = 1; f <= count; ++f) {
        clip->gotoAndStop(f);
        frames.push_back(drawFrame(*clip, *holder));
    }
    holder->removeChild(clip.get());
    return frames;
}

}  // namespace game

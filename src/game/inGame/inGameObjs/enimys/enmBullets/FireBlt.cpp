#include "game/inGame/inGameObjs/enimys/enmBullets/FireBlt.h"

#include <utility>

namespace game {

namespace {

constexpr double kStartScale = 0.3;

}  // namespace

void FireBlt::setImg(TextureArrayPtr frames, rt::SpritePtr container) {
    EnmBlt::setImg(std::move(frames), std::move(container));
    skin->setScaleX(kStartScale);
    skin->setScaleY(kStartScale);
}

}  // namespace game

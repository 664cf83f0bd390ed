#include "game/inGame/inGameObjs/bullets/GravBullet.h"

#include <utility>

namespace game {

namespace {

constexpr double kScale = 0.5;

}  // namespace

GravBullet::GravBullet() { takeRecord(6); }

void GravBullet::setImg(TextureArrayPtr frames, rt::SpritePtr container) {
    BaseBullet::setImg(std::move(frames), std::move(container));
    skin->setScaleX(kScale);
    skin->setScaleY(kScale);
}

}  // namespace game

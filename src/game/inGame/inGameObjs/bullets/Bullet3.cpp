#include "game/inGame/inGameObjs/bullets/Bullet3.h"

#include <utility>

#include "runtime/core/Number.h"
#include "runtime/core/Random.h"

namespace game {

Bullet3::Bullet3() {
    takeRecord(2);
    name = "blt3";
}

void Bullet3::setImg(TextureArrayPtr frames, rt::SpritePtr container) {
    BaseBullet::setImg(std::move(frames), std::move(container));
    // Frame 0 shows frame 1.
    _img->gotoAndStop(rt::toUint(rt::mathRandom() * _img->totalFrames()));
}

void Bullet3::resetBullet(double px, double py, double angle) {
    BaseBullet::resetBullet(px, py, angle);
    cl = 0;
}

}  // namespace game

/*
 * Shell fragment from record 6. It falls by grav on each live frame, runs flyEnemiesFirst's tests,
 * and is drawn at half scale.
 */
#include "game/inGame/inGameObjs/bullets/GravBullet.h"

#include <utility>

namespace game {

namespace {

constexpr double kScale = 0.5;

}  // namespace

GravBullet::GravBullet() { takeRecord(6); }

void GravBullet::setImg(TextureArrayPtr frames, rt::SpritePtr container) {
    BaseBullet::setImg(std::move(frames), std::move(container));
    halveSkin();
}

void GravBullet::loopAction() {
    // No gravity on the removal frame.
    if (!die) vy += grav;
    flyEnemiesFirst();
}

void GravBullet::render() {
    translateSkin();
    _img->loopPlay(1, _img->totalFrames());
}

void GravBullet::resetBullet(double px, double py, double angle) {
    BaseBullet::resetBullet(px, py, angle);
    // The base reset puts the scale back to 1, so the halving must come after it.
    halveSkin();
}

void GravBullet::halveSkin() {
    skin->setScaleX(kScale);
    skin->setScaleY(kScale);
}

}  // namespace game

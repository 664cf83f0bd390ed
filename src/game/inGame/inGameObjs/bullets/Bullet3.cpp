/*
 * Flame particle from record 2. It lives tl frames, hurts every enemy it overlaps on each of them
 * without ending, and fades and grows with its age.
 */
#include "game/inGame/inGameObjs/bullets/Bullet3.h"

#include <utility>

#include "game/inGame/ObjManager.h"
#include "runtime/core/Number.h"
#include "runtime/core/Random.h"

namespace game {

namespace {

// Alpha runs from 1 down to kLastAlpha over its life; the scale from
// kFirstScale up to kFirstScale + 1.
constexpr double kLastAlpha = 0.5;
constexpr double kFirstScale = 0.5;

}  // namespace

Bullet3::Bullet3() {
    takeRecord(2);
    name = "blt3";
}

void Bullet3::setImg(TextureArrayPtr frames, rt::SpritePtr container) {
    BaseBullet::setImg(std::move(frames), std::move(container));
    // Frame 0 shows frame 1.
    _img->gotoAndStop(rt::toUint(rt::mathRandom() * _img->totalFrames()));
}

void Bullet3::loopAction() {
    if (die) {
        objm->distoryObj(*this);
        return;
    }
    checkEnimy();
    // With tl 10, the tenth loopAction brings cl to 10 and sets die; the eleventh removes it.
    cl += 1;
    if (cl >= tl) die = true;
}

void Bullet3::render() {
    translateSkin();
    _img->loopPlay(1, _img->totalFrames());
    // With tl 10: cl 0 gives alpha 1, cl 5 gives 0.75, cl 10 gives 0.5.
    skin->setAlpha(static_cast<double>(tl - cl) / tl * (1 - kLastAlpha) + kLastAlpha);
    // Scale runs from 0.5 at cl 0 to 1.0 at cl 5.
    const double scale = static_cast<double>(cl) / tl + kFirstScale;
    skin->setScaleY(scale);
    skin->setScaleX(scale);
}

void Bullet3::resetBullet(double px, double py, double angle) {
    BaseBullet::resetBullet(px, py, angle);
    cl = 0;
}

// The answer is dropped, so a hit never sets die or explode.
void Bullet3::checkEnimy() { hurtOverlapped(); }

}  // namespace game

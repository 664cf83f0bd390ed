/*
 * Drives a flame by its life counter lctr. loopAction counts the life, drags and lifts the flame
 * and tests the soldier. render grows and fades the skin from the same share of life. checkPlayer
 * stops hurting late in life. A hit never sets die, so only the life counter ends it.
 */
#include "game/inGame/inGameObjs/enimys/enmBullets/FireBlt.h"

#include <memory>
#include <utility>

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"

namespace game {

namespace {

constexpr double kStartScale = 0.3;
constexpr double kDrag = 0.98;
// Shares of its life: it rises after kRiseAfter, stops hurting at kHarmlessAfter
// and fades after kFadeAfter.
constexpr double kRiseAfter = 0.2;
constexpr double kHarmlessAfter = 0.8;
constexpr double kFadeAfter = 0.5;
constexpr double kRise = 0.08;
constexpr double kFadeStep = 0.05;

}  // namespace

void FireBlt::setImg(TextureArrayPtr frames, rt::SpritePtr container) {
    EnmBlt::setImg(std::move(frames), std::move(container));
    skin->setScaleX(kStartScale);
    skin->setScaleY(kStartScale);
}

void FireBlt::loopAction() {
    if (die) {
        objm->distoryObj(*this);
        return;
    }
    // On the frame the life runs out it still drags, rises and tests; removal waits for the next
    // loopAction.
    if (lctr.countToTime()) die = true;
    vx *= kDrag;
    if (lctr.currentPer() > kRiseAfter) vy -= kRise;
    checkPlayer();
}

void FireBlt::render() {
    translateSkin();
    _img->loopPlay(1, _img->totalFrames());
    // The scale follows the life share: 0.3 at birth, 0.8 at half life, about 1.3 at the end.
    const double scale = lctr.currentPer() + kStartScale;
    skin->setScaleY(scale);
    skin->setScaleX(scale);
    // The alpha falls 0.05 per render past half life; from a full 1 it reaches 0 after 20 renders.
    if (lctr.currentPer() > kFadeAfter) skin->setAlpha(skin->alpha() - kFadeStep);
}

void FireBlt::checkPlayer() {
    // From 0.8 of its life on it stays harmless; before that it hurts on every frame of overlap.
    if (!(lctr.currentPer() < kHarmlessAfter)) return;
    preUpdate();
    const std::shared_ptr<Player> target = soldier();
    if (target && preRect.justHitAhother(*target)) target->hurt(at, id, 1);
}

}  // namespace game

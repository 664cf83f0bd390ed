/*
 * Simulates a rectangle body that falls under gravity, slows by friction, is pushed out of solid
 * ground, lands on one-way platforms and keeps a display skin at its position. checkLand works on
 * preRect, the position preUpdate predicts from x, y and the velocity, and writes corrections back
 * into x, y, vx and vy. The terrain lists come from rigiInit and the level bounds from the manager
 * given to baseInit; while either is unset, that check is skipped. The clip helpers step a frame
 * at a time and wrap at the range ends.
 */
#include "game/inGame/inGameObjs/BaseObject.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "game/SndAsset.h"
#include "game/geom/AngleFactors.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/LandMng.h"
#include "game/media/SoundEngine.h"

namespace game {

namespace {

// Falling is capped at 20 pixels a frame; sideways speed below 0.1 is treated as stopped.
constexpr double kMaxFallSpeed = 20;
constexpr double kMinSlideSpeed = 0.1;

}  // namespace

// Gives preRect the same half sizes as the body from the start.
BaseObject::BaseObject() { setRect(x, y, hw, hh); }

void BaseObject::baseInit(ObjManager* manager) {
    objm = manager;
    cloRec = std::make_unique<BaseRect>(0, 0, 1, 1);
}

void BaseObject::setRect(double px, double py, double halfWidth, double halfHeight) {
    BaseRect::setRect(px, py, halfWidth, halfHeight);
    preRect.setRect(0, 0, halfWidth, halfHeight);
}

void BaseObject::setImg(TextureArrayPtr frames, rt::SpritePtr container) {
    // Made first: a bad frame set leaves the object as it was.
    auto movie = std::make_shared<TextureMovie>(std::move(frames), nullptr, "auto", false);
    skin = std::make_shared<rt::Sprite>();
    ctn = std::move(container);
    _img = std::move(movie);
    skin->addChild(_img);
    translateSkin();
}

void BaseObject::addToCtn(rt::SpritePtr container, const rt::DisplayObjectPtr&) {
    if (!container || !skin) throw std::invalid_argument("addToCtn: needs a container and a skin made by setImg");
    ctn = std::move(container);
    ctn->addChild(skin);
}

void BaseObject::rigiInit(LandMng* terrain) { landmng = terrain; }

void BaseObject::worldEffect() {
    if (!activated) return;
    // Set on every frame and cleared only by onLand, so a body that finds nothing under it stays
    // airborne.
    jumping = true;
    vy += grav;
    if (vy > kMaxFallSpeed) vy = kMaxFallSpeed;
    vx *= fric;
    // With fric 0.9 and vx 0.105, vx becomes 0.0945, below the limit, so it is zeroed.
    if (getAbs(vx) < kMinSlideSpeed) vx = 0;
}

void BaseObject::checkLand() {
    if (!activated) return;
    preUpdate();
    if (landmng) {
        // Each solid resolution moves preRect, so every later block is tested against the already
        // corrected position.
        for (std::size_t i = landmng->land1.size(); i-- > 0;) collideSolid(landmng->land1[i]);
        for (std::size_t i = landmng->land2.size(); i-- > 0;) landOnPlatform(landmng->land2[i]);
    }
    checkLvRect();
}

// Feet up by grav, then head down, then the sides in, 1 pixel a step; each
// phase probes preRect as the earlier ones left it.
void BaseObject::collideSolid(const Rect& land) {
    // Set 1 pixel back into the ground, so gravity finds it again next frame.
    if (stepWhileInside(land, [this] { return predictedFeet(); },
                        [&] {
                            preRect.y -= grav;
                            landAng = land.rotation();
                            onLand();
                        }))
        y = preRect.y + 1;
    if (stepWhileInside(land, [this] { return rt::Point(preRect.x, preRect.top()); },
                        [this] {
                            preRect.y += 1;
                            vy = 0;
                        }))
        y = preRect.y;
    if (stepWhileInside(land, [this] { return rt::Point(preRect.left(), preRect.y); },
                        [this] {
                            preRect.x += 1;
                            vx = 0;
                        }))
        x = preRect.x;
    if (stepWhileInside(land, [this] { return rt::Point(preRect.right(), preRect.y); },
                        [this] {
                            preRect.x -= 1;
                            vx = 0;
                        }))
        x = preRect.x;
}

// Only a body coming down from above lands, and it is set just above the
// surface: sunk in like on solid ground it would fall through next frame.
void BaseObject::landOnPlatform(const Rect& platform) {
    const rt::Point feet = predictedFeet();
    // The predicted feet are inside the platform while the current bottom is not, so the body
    // crosses the surface this frame; a body already inside, or rising, passes through.
    const bool comesFromAbove = vy >= 0 && platform.hitTestPoint(feet.x, feet.y) && !platform.hitTestPoint(x, bottom());
    if (!comesFromAbove) return;
    stepWhileInside(platform, [this] { return predictedFeet(); },
                    [this] {
                        preRect.y -= grav;
                        onLand();
                    });
    // Reached only on a landing, so the body rests where the stepping left preRect.
    y = preRect.y;
}

void BaseObject::onLand() {
    vy = 0;
    jumping = false;
}

void BaseObject::placeAt(double px, double py) {
    x = px;
    y = py;
    translateSkin();
}

BaseRect& BaseObject::preUpdate() {
    preRect.x = x + vx;
    preRect.y = y + vy;
    return preRect;
}

void BaseObject::updatePosi() {
    x += vx;
    y += vy;
}

void BaseObject::checkLvRect() {
    if (!objm) return;
    preUpdate();
    const rt::Rectangle& bounds = objm->lvRect;
    // With the left bound at 0, hw 10 and a predicted left edge of -3, x becomes 10 and vx 0.
    if (preRect.left() < bounds.left()) {
        vx = 0;
        x = bounds.left() + hw;
    } else if (preRect.right() > bounds.right()) {
        vx = 0;
        x = bounds.right() - hw;
    }
}

void BaseObject::translateSkin() {
    if (!skin) return;
    skin->setX(x);
    skin->setY(y);
}

void BaseObject::translateAngular() {
    if (!skin) return;
    // Faces along the velocity in degrees; at rest atan2 gives 0, so the skin points right.
    skin->setRotation(std::atan2(vy, vx) * kDegreesPerRadian);
}

double BaseObject::getAbs(double n) { return std::fabs(n); }

void BaseObject::loopPlayMc(rt::MovieClip& mc, int start, int end) {
    // An end of 0 means the clip's last frame; with start 1 and 5 frames, frame 5 wraps to 1.
    const int last = end == 0 ? mc.totalFrames() : end;
    if (mc.currentFrame() >= last) {
        mc.gotoAndStop(start);
    } else {
        mc.nextFrame();
    }
}

void BaseObject::antiLoopPlayMc(rt::MovieClip& mc, int start, int end) {
    const int last = end == 0 ? mc.totalFrames() : end;
    // The reverse of loopPlayMc: at or before start it jumps to the last frame.
    if (mc.currentFrame() <= start) {
        mc.gotoAndStop(last);
    } else {
        mc.prevFrame();
    }
}

void BaseObject::playSnd(std::string_view name, double volume) {
    SoundEngine::ins().mp3SinglePlay(SndAsset::ins().snd(name), volume);
}

void BaseObject::showShellBlast() {
    constexpr int kBlastEffect = 7;
    constexpr double kBlastScale = 0.5;
    constexpr double kShake = 3;
    // Needs objm set by baseInit; unlike checkLvRect this does not test for it.
    objm->createEft(kBlastEffect, x, y, 0, 1, kBlastScale, kBlastScale);
    objm->smaleShakeScreen(kShake);
}

}  // namespace game

/*
 * The turret builds its own skin from a named clip and aims at the soldier each frame in
 * loopAction, firing on its counter; render only turns the clip's gun child, and rad carries the
 * aim from one to the other.
 */
#include "game/inGame/inGameObjs/enimys/RobotShooter.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "game/geom/AngleFactors.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/SmallBlt.h"
#include "game/utils/GetObj.h"

namespace game {

namespace {

// Shots leave the gun's muzzle, this far along the aim.
constexpr double kBarrel = 50;
constexpr int kBlastEft = 6;
constexpr double kBlastScale = 0.5;

}  // namespace

void RobotShooter::setImg(TextureArrayPtr, rt::SpritePtr container) {
    auto clip = GetObj::byNameAs<rt::MovieClip>("RobotShooterImg");
    // Without the clip there is no gun to turn, and render reads mcImg, so setup throws here
    // rather than leave it empty.
    if (!clip) throw std::runtime_error("RobotShooter: the content has no clip RobotShooterImg");
    mcImg = std::move(clip);
    skin = std::make_shared<rt::Sprite>();
    skin->addChild(mcImg);
    ctn = std::move(container);
    translateSkin();
}

void RobotShooter::loopAction() {
    Enimy::loopAction();
    if (!activated) return;
    if (die) {
        objm->createEft(kBlastEft, x, y, 0, 1, kBlastScale, kBlastScale);
        objm->distoryObj(*this);
        playSnd("Boom1Snd", 1);
        return;
    }
    if (!p) return;
    // The angle is taken before the counter check, so render turns the gun even on frames that
    // fire nothing.
    rad = aimAtPlayer();
    if (sctr.countToTime()) armShot(objm->createEblt1(x + kBarrel * std::cos(rad), y + kBarrel * std::sin(rad), rad));
}

void RobotShooter::render() {
    if (!activated) return;
    saveEftShow();
    if (const auto gun = mcImg->getChildByName<rt::DisplayObject>("gun")) gun->setRotation(rad * kDegreesPerRadian);
}

}  // namespace game

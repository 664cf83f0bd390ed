/*
 * Makes the coin label that floats up from a defeated enemy. setImg fetches the authored clip,
 * numInit writes the amount and bakes the clip into a bitmap on a new skin, loopAction lifts it
 * each frame until its counter runs out, and distory releases the bitmap. numInit must follow
 * setImg, because it reads mcImg and ctn.
 */
#include "game/inGame/inGameObjs/CoinEffect.h"

#include <stdexcept>
#include <utility>

#include "game/inGame/ObjManager.h"
#include "game/utils/GetObj.h"
#include "runtime/core/Number.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {

constexpr double kRisePerFrame = 0.5;

}  // namespace

void CoinEffect::setImg(TextureArrayPtr, rt::SpritePtr container) {
    auto label = GetObj::byNameAs<rt::MovieClip>("CoinEft");
    if (!label) throw std::runtime_error("CoinEffect: the content has no clip CoinEft");
    ctn = std::move(container);
    mcImg = std::move(label);
}

void CoinEffect::numInit(std::int32_t n) {
    auto amount = mcImg->getChildByName<rt::TextField>("cnum");
    if (!amount) throw std::runtime_error("CoinEffect: the clip CoinEft has no text field cnum");
    amount->setText(rt::intToString(n));

    // The clip is measured after the text is written, so a longer amount gets a wider bitmap.
    bmd = std::make_shared<rt::BitmapData>(rt::toInt(mcImg->width()), rt::toInt(mcImg->height()), true, 0);
    bmd->draw(*mcImg);
    auto picture = std::make_shared<rt::Bitmap>(bmd, "auto", false);
    // Shifting by half the size centres the label on (x, y): a 40 × 20 bitmap sits at (-20, -10).
    picture->setX(-picture->width() * 0.5);
    picture->setY(-picture->height() * 0.5);

    skin = std::make_shared<rt::Sprite>();
    ctn->addChild(skin);
    skin->addChild(picture);
}

void CoinEffect::loopAction() {
    // On the frame the counter runs out, the label removes itself instead of moving.
    if (lctr.countToTime()) {
        objm->distoryObj(*this);
        return;
    }
    y -= kRisePerFrame;
}

void CoinEffect::render() {
    skin->setX(x);
    skin->setY(y);
}

void CoinEffect::distory() {
    if (bmd) bmd->dispose();
    BaseObject::distory();
}

}  // namespace game

#include "game/inGame/inGameObjs/Player.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/DataManager.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/guns/BaseGun.h"
#include "game/inGame/inGameObjs/items/GameItem.h"
#include "game/utils/GetObj.h"

namespace game {

namespace {

constexpr double kRecoilStep = 2;
constexpr double kRecoilLimit = 10;

rt::MovieClipPtr partOf(const rt::MovieClip& clip, const std::string& name) {
    auto part = clip.getChildByName<rt::MovieClip>(name);
    if (!part) throw std::runtime_error("Player: the clip PlrImg has no part " + name);
    return part;
}

}  // namespace

Player::Player()
    : aps{{{BPoint(-10, -10), BPoint(-100, 1), BPoint(-10, 10)},
           {BPoint(1, -100), BPoint(0, 0), BPoint(0, 10)},
           {BPoint(10, -10), BPoint(100, 1), BPoint(10, 10)}}} {
    grav = 0.4;
    spd = 0.6;
    jpow = -10;
    tblt = DataManager::bulletNum;
    thp = DataManager::hp;
    hp = DataManager::hp;
    df = DataManager::df;
    saveCtr = Counter(30);
}

void Player::setImg(TextureArrayPtr, rt::SpritePtr container) {
    auto clip = GetObj::byNameAs<rt::MovieClip>("PlrImg");
    if (!clip) throw std::runtime_error("Player: the content has no clip PlrImg");
    const rt::MovieClipPtr rect = partOf(*clip, "rect");
    const rt::MovieClipPtr arm = partOf(*clip, "arm");
    const rt::MovieClipPtr gun = partOf(*arm, "gun");
    const rt::MovieClipPtr hole = partOf(*gun, "hole");
    const rt::MovieClipPtr arm2 = partOf(*clip, "arm2");

    skin = std::make_shared<rt::Sprite>();
    ctn = std::move(container);
    _mcImg = std::move(clip);
    skin->addChild(_mcImg);
    translateSkin();
    rect->setVisible(false);
    hw = rect->width() * 0.5;
    hh = rect->height() * 0.5;
    arm2->setVisible(false);
    arm2->stop();
    gun->stop();
    _mcImg->stop();
    hole->setVisible(false);
    armx = arm->x();
    army = arm->y();
}

void Player::shootbackpow() {
    const rt::MovieClipPtr arm = partOf(*_mcImg, "arm");
    arm->setX(std::min(arm->x() + kRecoilStep, kRecoilLimit));
}

void Player::readKey() {}

void Player::fitGunIcon() { partOf(*partOf(*_mcImg, "arm"), "gun")->gotoAndStop(objm->cntGun->id); }

void Player::getItem(GameItem& item) {
    hp = std::min(hp + item.addHp, thp);
    if (item.addBlt > 0) objm->cntGun->reloadToFull();
}

bool Player::playDieToEnd() { return false; }

void Player::go(std::int32_t) {}

void Player::jump() {}

void Player::getDown() {}

void Player::shoot() {}

void Player::throwHandGrenade() {}

}  // namespace game

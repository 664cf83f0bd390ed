/*
 * Manages a crate pick-up. itemInit reads the item's record. toucherAction tests element 0 of the
 * players and hands the item over through pickUp. render counts the lifetime and blinks the skin.
 * loopAction only removes the item once die is set, by either path.
 */
#include "game/inGame/inGameObjs/items/GameItem.h"

#include <memory>

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/guns/BaseGun.h"

namespace game {

namespace {

constexpr int kPickUpEffect = 5;
// Past this share of its lifetime the item blinks.
constexpr double kBlinkFrom = 0.7;
constexpr double kPickUpVolume = 0.5;

}  // namespace

void GameItem::itemInit(const rt::XmlNode& record) {
    id = record["id"].toInt();
    addHp = record["addHp"].number();
    addBlt = record["addBlt"].toInt();
    // The shown frame is the item's id.
    _img->gotoAndStop(static_cast<std::uint32_t>(id));
}

void GameItem::loopAction() {
    if (die) objm->distoryObj(*this);
}

void GameItem::render() {
    translateSkin();
    if (lctr.countToTime()) {
        die = true;
        return;
    }
    // Shown on even counts and hidden on odd ones, so it flickers every pass.
    if (lctr.currentPer() > kBlinkFrom) skin->setVisible(lctr.ct % 2 == 0);
}

void GameItem::toucherAction() {
    if (!ps || ps->empty()) return;
    const std::shared_ptr<Player> soldier = ps->front();
    if (!justHitAhother(soldier->getAABB())) return;
    // A health item is taken whatever his health; only ammunition checks the current gun.
    if (isAmmunition() && objm->cntGun->cblt >= objm->cntGun->tblt) return;
    pickUp(*soldier);
}

void GameItem::pickUp(Player& soldier) {
    // die is set first, so the next loopAction removes it; getItem reads the item's addHp and
    // addBlt.
    die = true;
    objm->createEft(kPickUpEffect, x, y, 0, 1);
    soldier.getItem(*this);
    playSnd(isAmmunition() ? "GetBltSnd" : "GetItemSnd", kPickUpVolume);
}

}  // namespace game

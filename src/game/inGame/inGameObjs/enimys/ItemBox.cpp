/*
 * The crate's logic runs only once it is dead: its first dead frame makes the item, and render
 * plays the break clip that decides when it goes.
 */
#include "game/inGame/inGameObjs/enimys/ItemBox.h"

#include "game/inGame/ObjManager.h"

namespace game {

namespace {

constexpr std::uint32_t kBreakFirst = 2;
constexpr std::uint32_t kBreakLast = 15;

}  // namespace

void ItemBox::loopAction() {
    Enimy::loopAction();
    if (!activated || !die) return;
    // The dead branch runs every frame until removal, so given keeps the item and the sound to
    // one.
    if (!given) {
        given = true;
        objm->createItem(itid, x, y);
        playSnd("BoxBreakSnd", 1);
    }
    if (_img->currentFrame() == kBreakLast) objm->distoryObj(*this);
}

void ItemBox::render() {
    if (!activated) return;
    translateSkin();
    if (die) _img->playAndStopAt(kBreakFirst, kBreakLast);
}

}  // namespace game

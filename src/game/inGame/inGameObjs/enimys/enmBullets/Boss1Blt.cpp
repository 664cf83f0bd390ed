/*
 * Each frame a dead bullet is removed; a live one checks the screen, then hurts the first soldier
 * of the list it overlaps.
 */
#include "game/inGame/inGameObjs/enimys/enmBullets/Boss1Blt.h"

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"

namespace game {

void Boss1Blt::loopAction() {
    if (die) {
        objm->distoryObj(*this);
        return;
    }
    checkOutScreen();
    // Without a soldier list, or with an empty one, there is no one to hit.
    if (!ps || ps->empty()) return;
    const std::shared_ptr<Player> soldier = ps->front();
    if (justHitAhother(*soldier)) soldier->hurt(at, id, 1);
}

void Boss1Blt::render() {
    translateSkin();
    translateAngular();
}

}  // namespace game

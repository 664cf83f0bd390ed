/*
 * Each frame, hurts the first listed player by thp / 4 whenever justHitAhother reports his box.
 */
#include "game/inGame/inGameObjs/Nail.h"

#include <memory>

#include "game/inGame/inGameObjs/Player.h"

namespace game {

void Nail::toucherAction() {
    if (!ps || ps->empty()) return;
    const std::shared_ptr<Player> soldier = ps->front();
    if (justHitAhother(soldier->getAABB())) soldier->hurt(soldier->thp / 4, id, 1);
}

}  // namespace game

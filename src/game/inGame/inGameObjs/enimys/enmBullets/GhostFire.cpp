#include "game/inGame/inGameObjs/enimys/enmBullets/GhostFire.h"

namespace game {

GhostFire::GhostFire() {
    fric = 0.95;
    vx = 0.8;
    vy = 0;
}

void GhostFire::aiAction() {}

}  // namespace game

#include "game/inGame/inGameObjs/enimys/enmBullets/EnmShell.h"

namespace game {

void EnmShell::resetBullet(double px, double py, double angle) {
    EnmBlt::resetBullet(px, py, angle);
    translateAngular();
}

}  // namespace game

#include "game/inGame/inGameObjs/enimys/enmBullets/RocketBlt.h"

namespace game {

void RocketBlt::checkOutScreen() {}

}  // namespace game

#include "game/inGame/inGameObjs/enimys/EnmTank.h"

namespace game {

void EnmTank::aiAction() {}

}  // namespace game

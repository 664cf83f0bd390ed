#include "game/inGame/inGameObjs/enimys/Bunker.h"

namespace game {

void Bunker::aiAction() {}

}  // namespace game

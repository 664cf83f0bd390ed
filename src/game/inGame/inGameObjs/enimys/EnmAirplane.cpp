#include "game/inGame/inGameObjs/enimys/EnmAirplane.h"

namespace game {

EnmAirplane::EnmAirplane() { grav = 0.05; }

void EnmAirplane::aiAction() {}

}  // namespace game

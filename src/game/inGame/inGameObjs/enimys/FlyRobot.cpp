#include "game/inGame/inGameObjs/enimys/FlyRobot.h"

namespace game {

void FlyRobot::aiAction() {}

}  // namespace game

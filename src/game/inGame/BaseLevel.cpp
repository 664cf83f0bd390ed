#include "game/inGame/BaseLevel.h"

namespace game {

void BaseLevel::init() {}

void BaseLevel::distory() {}

}  // namespace game

#include "game/inGame/inGameObjs/enimys/enmBullets/MortarBlt.h"

namespace game {

MortarBlt::MortarBlt() { grav = 0.05; }

}  // namespace game

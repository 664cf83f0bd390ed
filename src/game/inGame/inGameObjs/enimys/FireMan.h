#pragma once

#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

// The flame trooper: walks toward the soldier and throws one flame per attack
// within 200 pixels; flames do not hurt it and it never jumps.
class FireMan : public Enimy {};

}  // namespace game

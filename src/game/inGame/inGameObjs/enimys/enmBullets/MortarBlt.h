#pragma once

#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"

namespace game {

// The mortar shell: it falls on an arc under a light gravity of its own.
class MortarBlt : public EnmBlt {
public:
    MortarBlt();
};

}  // namespace game

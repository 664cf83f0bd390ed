#include "game/inGame/inGameObjs/enimys/enmBullets/EnmGrenade.h"

#include "game/CastData.h"

namespace game {

EnmGrenade::EnmGrenade() {
    const double halfSize = CastData::ins().eblt.data(1)["dmgWid"].number();
    dmgRec.setRect(0, 0, halfSize, halfSize);
}

void EnmGrenade::hitAround() {}

}  // namespace game

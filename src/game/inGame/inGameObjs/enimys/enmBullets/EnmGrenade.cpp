#include "game/inGame/inGameObjs/enimys/enmBullets/EnmGrenade.h"

#include "game/CastData.h"

namespace game {

EnmGrenade::EnmGrenade() {
    const double halfSize = CastData::ins().eblt.data(1)["dmgWid"].number();
    dmgRec.hw = halfSize;
    dmgRec.hh = halfSize;
}

void EnmGrenade::hitAround() {}

}  // namespace game

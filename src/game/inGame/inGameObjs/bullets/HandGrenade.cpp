#include "game/inGame/inGameObjs/bullets/HandGrenade.h"

#include "game/CastData.h"

namespace game {

namespace {

constexpr std::size_t kRecord = 7;

}  // namespace

HandGrenade::HandGrenade() {
    takeRecord(kRecord);
    const double halfSize = CastData::ins().blt.data(kRecord)["dmgWid"].number();
    dmgRec.hw = halfSize;
    dmgRec.hh = halfSize;
}

void HandGrenade::hitAround() {}

}  // namespace game

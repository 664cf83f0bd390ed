#include "game/inGame/inGameObjs/bullets/BoomBullet.h"

#include "game/CastData.h"

namespace game {

namespace {

constexpr std::size_t kRecord = 5;

}  // namespace

BoomBullet::BoomBullet() {
    takeRecord(kRecord);
    const double halfSize = CastData::ins().blt.data(kRecord)["dmgWid"].number();
    dmgRec.hw = halfSize;
    dmgRec.hh = halfSize;
}

void BoomBullet::boom() {}

void BoomBullet::hitAround() {}

}  // namespace game

#include "game/inGame/inGameObjs/bullets/BoomBullet.h"

#include <cstddef>

namespace game {

namespace {

constexpr std::size_t kRecord = 5;

}  // namespace

BoomBullet::BoomBullet() {
    const double halfSize = takeRecord(kRecord)["dmgWid"].number();
    dmgRec.setRect(0, 0, halfSize, halfSize);
}

void BoomBullet::boom() {}

void BoomBullet::hitAround() {}

}  // namespace game

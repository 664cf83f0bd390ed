#include "game/inGame/inGameObjs/bullets/HandGrenade.h"

#include <cstddef>

namespace game {

namespace {

constexpr std::size_t kRecord = 7;

}  // namespace

HandGrenade::HandGrenade() {
    const double halfSize = takeRecord(kRecord)["dmgWid"].number();
    dmgRec.setRect(0, 0, halfSize, halfSize);
}

void HandGrenade::hitAround() {}

}  // namespace game

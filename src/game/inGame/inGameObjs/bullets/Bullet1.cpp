#include "game/inGame/inGameObjs/bullets/Bullet1.h"

namespace game {

Bullet1::Bullet1() {
    takeRecord(0);
    name = "blt1";
}

}  // namespace game

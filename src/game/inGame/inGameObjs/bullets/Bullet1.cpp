/*
 * Pistol and shotgun bullet from record 0; its screen test comes first.
 */
#include "game/inGame/inGameObjs/bullets/Bullet1.h"

namespace game {

Bullet1::Bullet1() {
    takeRecord(0);
    name = "blt1";
}

void Bullet1::loopAction() {
    if (die) {
        removeWithImpact();
        return;
    }
    checkOutScreen();
    checkLand();
    checkEnimy();
}

void Bullet1::render() { translateSkin(); }

}  // namespace game

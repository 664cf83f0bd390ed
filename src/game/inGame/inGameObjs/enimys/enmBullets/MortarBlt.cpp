/*
 * Gives the mortar shell its frame: it tests the soldier first, then adds its gravity to vy, then
 * tests the terrain and the screen against the changed velocity.
 */
#include "game/inGame/inGameObjs/enimys/enmBullets/MortarBlt.h"

#include "game/inGame/ObjManager.h"

namespace game {

MortarBlt::MortarBlt() { grav = 0.05; }

void MortarBlt::loopAction() {
    if (die) {
        if (explode) {
            showShellBlast();
            // The boom plays only for an impact, not for leaving the screen.
            playSnd("Boom1Snd", 0.8);
        }
        objm->distoryObj(*this);
        return;
    }
    checkPlayer();
    vy += grav;
    checkLand();
    checkOutScreen();
}

void MortarBlt::render() {
    translateSkin();
    translateAngular();
}

}  // namespace game

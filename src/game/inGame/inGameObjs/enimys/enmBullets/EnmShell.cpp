/*
 * Handles the tank shell's frame: until die is set, it runs the base tests for the screen, then
 * the terrain, then the soldier; after that, it shows a shell blast only for an impact and removes
 * itself.
 */
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmShell.h"

#include "game/inGame/ObjManager.h"

namespace game {

void EnmShell::loopAction() {
    if (die) {
        if (explode) showShellBlast();
        objm->distoryObj(*this);
        return;
    }
    checkOutScreen();
    checkLand();
    checkPlayer();
}

void EnmShell::render() {
    translateSkin();
    translateAngular();
    _img->loopPlay(1, _img->totalFrames());
}

void EnmShell::resetBullet(double px, double py, double angle) {
    EnmBlt::resetBullet(px, py, angle);
    // Turned after the base reset, so the skin already faces the new velocity before its first
    // render.
    translateAngular();
}

}  // namespace game

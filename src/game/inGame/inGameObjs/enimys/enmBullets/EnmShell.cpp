#include "game/inGame/inGameObjs/enimys/enmBullets/EnmShell.h"

#include "game/inGame/ObjManager.h"

namespace game {

namespace {

constexpr int kBlastEffect = 7;
constexpr double kBlastScale = 0.5;
constexpr double kShake = 3;

}  // namespace

void EnmShell::loopAction() {
    if (die) {
        if (explode) {
            objm->createEft(kBlastEffect, x, y, 0, 1, kBlastScale, kBlastScale);
            objm->smaleShakeScreen(kShake);
        }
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
    translateAngular();
}

}  // namespace game

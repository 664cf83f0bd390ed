#include "game/inGame/inGameObjs/enimys/enmBullets/MortarBlt.h"

#include "game/inGame/ObjManager.h"

namespace game {

namespace {

constexpr int kBlastEffect = 7;
constexpr double kBlastScale = 0.5;
constexpr double kShake = 3;

}  // namespace

MortarBlt::MortarBlt() { grav = 0.05; }

void MortarBlt::loopAction() {
    if (die) {
        if (explode) {
            objm->createEft(kBlastEffect, x, y, 0, 1, kBlastScale, kBlastScale);
            objm->smaleShakeScreen(kShake);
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

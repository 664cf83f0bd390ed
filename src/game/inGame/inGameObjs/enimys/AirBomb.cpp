/*
 * A falling bomb that arms its own death: landing or touching the soldier marks it exploded and
 * dead, and the next update shows the blast, plays the sound and removes it.
 */
#include "game/inGame/inGameObjs/enimys/AirBomb.h"

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"

namespace game {

namespace {

constexpr int kBlastEft = 9;
constexpr double kBlastShake = 3;

}  // namespace

void AirBomb::loopAction() {
    Enimy::loopAction();
    if (!activated) return;
    if (die) {
        if (exploded) {
            objm->createEft(kBlastEft, x, bottom(), 0, 1, 1, 1);
            objm->smaleShakeScreen(kBlastShake);
        }
        playSnd("BoomSnd3", 0.9);
        objm->distoryObj(*this);
        return;
    }
    // The last terrain check stood it on something.
    if (!jumping) {
        exploded = true;
        die = true;
    }
    // Checked even when it just landed, so that update still hurts him.
    if (p && preUpdate().justHitAhother(*p)) {
        exploded = true;
        die = true;
        p->hurt(at, id, 1);
    }
}

void AirBomb::render() {
    if (!activated) return;
    translateAngular();
    translateSkin();
}

}  // namespace game

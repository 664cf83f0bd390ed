/*
 * The enemy grenade's lifecycle: the constructor sizes the blast box once from record 1 of the
 * eblt table. Until die is set, loopAction flies it and tests the soldier each frame. Once die is
 * set, it shows the blast only when explode is also set, then always runs hitAround before
 * removal.
 */
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmGrenade.h"

#include <memory>

#include "game/CastData.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"

namespace game {

namespace {

constexpr int kBlastEffect = 7;
constexpr double kShake = 3;

}  // namespace

EnmGrenade::EnmGrenade() {
    const double halfSize = CastData::ins().eblt.data(1)["dmgWid"].number();
    // The box is made at the origin; hitAround moves it onto the grenade before each test.
    dmgRec.setRect(0, 0, halfSize, halfSize);
}

void EnmGrenade::loopAction() {
    if (!die) {
        fly([this] { checkPlayer(); });
        return;
    }
    if (explode) {
        objm->createEft(kBlastEffect, x, y, 0, 1, 1, 1);
        objm->smaleShakeScreen(kShake);
        playSnd("BoomSnd3", 0.9);
    }
    // The blast damage runs even when explode is unset.
    hitAround();
    objm->distoryObj(*this);
}

void EnmGrenade::hitAround() {
    dmgRec.x = x;
    dmgRec.y = y;
    const std::shared_ptr<Player> target = soldier();
    // +1 when he stands left of the blast centre, the same side rule as EnmBlt::checkPlayer.
    if (target && dmgRec.hitPoint(target->x, target->y)) target->hurt(at, id, target->x < dmgRec.x ? 1 : -1);
}

}  // namespace game

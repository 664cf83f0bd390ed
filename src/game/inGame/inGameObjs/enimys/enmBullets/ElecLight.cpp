#include "game/inGame/inGameObjs/enimys/enmBullets/ElecLight.h"

#include <cmath>

#include "game/geom/AngleFactors.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"

namespace game {

void ElecLight::loopAction() {
    if (die) {
        objm->distoryObj(*this);
        return;
    }
    checkPlayer();
    if (lc.countToTime()) die = true;
}

void ElecLight::render() { _img->loopPlay(1, _img->totalFrames()); }

void ElecLight::bltInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    EnmBlt::bltInit(players, record);
    // A Rect makes its corners from its half sizes when it is made.
    bd = Rect(0, 0, kHalfLength, record["dmgWid"].number());
}

// The corners follow the centre only when the rotation is set after it.
void ElecLight::resetBullet(double px, double py, double angle) {
    EnmBlt::resetBullet(px, py, angle);
    bd.x = px + kHalfLength * std::cos(angle);
    bd.y = py + kHalfLength * std::sin(angle);
    bd.setRotation(angle * kDegreesPerRadian);
    skin->setRotation(bd.rotation());
}

void ElecLight::checkPlayer() {
    const std::shared_ptr<Player> target = soldier();
    if (target && bd.hitTestPoint(target->x, target->y)) target->hurt(at, id, 1);
}

}  // namespace game

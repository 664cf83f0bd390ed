/*
 * Gives every enemy projectile its shared steps: bltInit stores the targets and the record's
 * values, resetBullet places and aims it, and the per-frame tests only set die and explode for
 * each kind's loopAction to act on later. checkLand and checkPlayer each call preUpdate first, so
 * they test the box predicted for the coming move rather than the current one.
 */
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"

#include <cmath>
#include <cstddef>

#include "game/CastData.h"
#include "game/DataManager.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/LandMng.h"
#include "game/inGame/inGameObjs/Player.h"

namespace game {

void EnmBlt::checkLand() {
    preUpdate();
    if (!landmng) return;
    // Every rectangle is tested, with no early exit; the flags are only ever set here, never
    // cleared, so the walking order does not change the result.
    for (std::size_t i = landmng->land1.size(); i-- > 0;) {
        if (landmng->land1[i].hitTestPoint(preRect.x, preRect.y)) die = explode = true;
    }
}

void EnmBlt::resetBullet(double px, double py, double angle) {
    x = px;
    y = py;
    vx = std::cos(angle) * spd;
    vy = std::sin(angle) * spd;
    translateSkin();
}

void EnmBlt::checkOutScreen() {
    const rt::Rectangle& screen = objm->screenRect;
    if (x < screen.left() || x > screen.right() || y < screen.top() || y > screen.bottom()) die = true;
}

void EnmBlt::bltInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    ps = players;
    id = record["id"].toInt();
    // Example: an at of 10 on level 3 with an lvAtAdd of 2 gives an attack of 16.
    at = record["at"].number() + DataManager::lvNum * CastData::ins().other["lvAtAdd"].number();
    spd = record["spd"].number();
}

void EnmBlt::checkPlayer() {
    preUpdate();
    const std::shared_ptr<Player> target = soldier();
    if (!target) return;
    preRect.hitAnother(*target, hf);
    if (!hf.hit) return;
    explode = die = true;
    // The direction is -1 when the projectile is exactly at his centre or left of it.
    target->hurt(at, id, x > target->x ? 1 : -1);
}

std::shared_ptr<Player> EnmBlt::soldier() const { return ps && !ps->empty() ? ps->front() : nullptr; }

}  // namespace game

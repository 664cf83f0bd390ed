#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"

#include <cmath>

#include "game/CastData.h"
#include "game/DataManager.h"

namespace game {

void EnmBlt::resetBullet(double px, double py, double angle) {
    x = px;
    y = py;
    vx = std::cos(angle) * spd;
    vy = std::sin(angle) * spd;
    translateSkin();
}

void EnmBlt::checkOutScreen() {}

void EnmBlt::bltInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    ps = players;
    id = record["id"].toInt();
    at = record["at"].number() + DataManager::lvNum * CastData::ins().other["lvAtAdd"].number();
    spd = record["spd"].number();
}

void EnmBlt::checkPlayer() {}

}  // namespace game

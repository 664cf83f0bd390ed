#include "game/inGame/inGameObjs/enimys/ShootMan.h"

namespace game {

void ShootMan::enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    Enimy::enimyInit(players, record);
    behavCtr.tt = 30;
}

}  // namespace game

#include "game/inGame/inGameObjs/enimys/Thrower.h"

namespace game {

void Thrower::enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    Enimy::enimyInit(players, record);
    behavCtr.tt = 30;
}

}  // namespace game

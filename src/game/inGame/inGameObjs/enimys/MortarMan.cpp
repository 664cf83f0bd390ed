#include "game/inGame/inGameObjs/enimys/MortarMan.h"

namespace game {

void MortarMan::enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    Enimy::enimyInit(players, record);
    behavCtr.tt = 30;
}

}  // namespace game

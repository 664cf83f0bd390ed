#include "game/inGame/inGameObjs/enimys/SmallRobot.h"

namespace game {

void SmallRobot::enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    Enimy::enimyInit(players, record);
    const double halfSize = record["dmgWid"].number();
    dmgRec.setRect(0, 0, halfSize, halfSize);
}

void SmallRobot::hitAround() {}

}  // namespace game

#include "game/inGame/inGameObjs/enimys/Drum.h"

namespace game {

void Drum::enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    Enimy::enimyInit(players, record);
    _thp = hp;
}

void Drum::drumInit(const WorldList<BaseObject>* bodies) { _rigis = bodies; }

void Drum::blockerAction() {}

}  // namespace game

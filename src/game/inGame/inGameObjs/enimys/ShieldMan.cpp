#include "game/inGame/inGameObjs/enimys/ShieldMan.h"

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/enimys/EnmShield.h"

namespace game {

namespace {

// Where the shield is held, from the bearer's centre, facing right.
constexpr double kShieldAhead = 19;
constexpr double kShieldBelow = 2;

}  // namespace

void ShieldMan::enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    Enimy::enimyInit(players, record);
    shield = objm->createEnmShield();
    shield->x = x + kShieldAhead * skin->scaleX();
    shield->y = y + kShieldBelow;
}

}  // namespace game

#include "game/inGame/inGameObjs/enimys/bosses/BaseBoss.h"

#include <limits>

#include "game/inGame/ObjManager.h"

namespace game {

BaseBoss::BaseBoss() { aiVal.fill(std::numeric_limits<double>::quiet_NaN()); }

void BaseBoss::enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    Enimy::enimyInit(players, record);
    objm->setCntBoss(self());
}

void BaseBoss::aiAction() {}

void BaseBoss::changeAction() {}

void BaseBoss::waitAction() {}

void BaseBoss::waitFor(std::int32_t frames) {
    aiCtr.ct = 0;
    aiCtr.tt = frames;
    activateAction = [this] { waitAction(); };
}

}  // namespace game

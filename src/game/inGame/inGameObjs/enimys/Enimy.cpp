#include "game/inGame/inGameObjs/enimys/Enimy.h"

#include "game/CastData.h"
#include "game/DataManager.h"
#include "game/inGame/inGameObjs/Player.h"

namespace game {

namespace {

// Frames of the hit flicker.
constexpr std::int32_t kFlickerPasses = 15;

}  // namespace

void Enimy::move(std::int32_t) {}

void Enimy::jump() {}

void Enimy::attack() {}

void Enimy::turnToPlayer() {}

void Enimy::checkActivate() {}

double Enimy::getPlrDis() { return 0; }

void Enimy::gotoPoint(double, double) {}

void Enimy::gotopointAction() {}

void Enimy::flyToPoint(double, double) {}

void Enimy::flytopointAction() {}

void Enimy::enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    activated = false;
    ps = players;
    id = record["id"].toInt();
    hp = record["hp"].number();
    thp = hp;
    at = record["at"].number() + DataManager::lvNum * CastData::ins().other["lvAtAdd"].number();
    df = record["df"].number();
    coin = record["coin"].toInt();
    spd = record["spd"].number();
    if (ps && !ps->empty()) p = ps->front();
    hmcNum = record["hurtMc"].toInt();
    behavCtr = Counter(1, 0);
    movedp = BPoint(0, 0);
    behavAction = nullptr;
    jpow = record["jpow"].number();
    saveCtr = Counter(kFlickerPasses, 0);
    svClTsf = rt::ColorTransform();
}

double Enimy::cntHpPar() { return hp / thp; }

void Enimy::showHurtMc() {}

void Enimy::blockEnimy() {}

void Enimy::saveEftShow() {}

std::shared_ptr<Enimy> Enimy::self() { return std::static_pointer_cast<Enimy>(shared_from_this()); }

}  // namespace game

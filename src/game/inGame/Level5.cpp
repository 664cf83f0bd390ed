#include "game/inGame/Level5.h"

#include "game/inGame/ObjManager.h"

RT_REGISTER_CLASS("inGame.Level5", game::Level5)

namespace game {

namespace {
constexpr double kBossTriggerX = 4910;
constexpr double kBossX = 5257;
constexpr double kBossY = 181;
}  // namespace

void Level5::finalInit() {
    BaseLevel::finalInit();
    playMusic("LvBgm1", 3700);
}

void Level5::onframe(rt::Event& e) {
    if (soldierX() > kBossTriggerX && !hasboss) {
        hasboss = true;
        objm->createBoss4(kBossX, kBossY);
        lockForBoss();
    }
    BaseLevel::onframe(e);
}

}  // namespace game

#include "game/inGame/Level1.h"

#include "game/inGame/ObjManager.h"

RT_REGISTER_CLASS("inGame.Level1", game::Level1)

namespace game {

namespace {
constexpr double kBossTriggerX = 4400;
constexpr double kBossX = 4636;
constexpr double kBossY = 180;
}  // namespace

void Level1::finalInit() {
    BaseLevel::finalInit();
    playMusic("LvBgm1", 3700);
}

void Level1::onframe(rt::Event& e) {
    if (soldierX() > kBossTriggerX && !hasboss) {
        hasboss = true;
        objm->createBoss1(kBossX, kBossY);
        lockForBoss();
    }
    BaseLevel::onframe(e);
}

}  // namespace game

#include "game/inGame/Level2.h"

#include "game/inGame/ObjManager.h"

RT_REGISTER_CLASS("inGame.Level2", game::Level2)

namespace game {

namespace {
constexpr double kBossTriggerX = 7964;
constexpr double kBossX = 8295;
constexpr double kBossY = 163;
}  // namespace

void Level2::finalInit() {
    BaseLevel::finalInit();
    playMusic("LvBgm1", 3700);
}

void Level2::onframe(rt::Event& e) {
    if (soldierX() > kBossTriggerX && !hasboss) {
        hasboss = true;
        objm->createBoss2(kBossX, kBossY);
        lockForBoss();
    }
    BaseLevel::onframe(e);
}

}  // namespace game

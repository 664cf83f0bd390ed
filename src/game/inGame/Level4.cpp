#include "game/inGame/Level4.h"

#include "game/inGame/ObjManager.h"

RT_REGISTER_CLASS("inGame.Level4", game::Level4)

namespace game {

namespace {
constexpr double kBossTriggerX = 3513;
constexpr double kBossX = 3779;
constexpr double kBossY = 939;
}  // namespace

void Level4::finalInit() {
    BaseLevel::finalInit();
    playMusic("LvBgm1", 3700);
}

void Level4::onframe(rt::Event& e) {
    if (soldierX() > kBossTriggerX && !hasboss) {
        hasboss = true;
        objm->createBoss3(kBossX, kBossY);
        lockForBoss();
    }
    BaseLevel::onframe(e);
}

}  // namespace game

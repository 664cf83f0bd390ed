#include "game/inGame/Level9.h"

#include "game/inGame/ObjManager.h"

RT_REGISTER_CLASS("inGame.Level9", game::Level9)

namespace game {

namespace {
// Off the screen's right edge: the boss walks in.
constexpr double kBossX = 850;
constexpr double kBossY = 317;
}  // namespace

void Level9::finalInit() {
    BaseLevel::finalInit();
    playMusic("BossBgm2", 11500);
}

void Level9::onframe(rt::Event& e) {
    if (!hasboss) {
        hasboss = true;
        objm->createBoss5(kBossX, kBossY);
    }
    BaseLevel::onframe(e);
}

}  // namespace game

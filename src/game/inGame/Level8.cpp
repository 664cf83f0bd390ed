#include "game/inGame/Level8.h"

#include "game/DataManager.h"

RT_REGISTER_CLASS("inGame.Level8", game::Level8)

namespace game {

namespace {
constexpr double kGoalX = 2840;
}  // namespace

void Level8::finalInit() {
    BaseLevel::finalInit();
    playMusic("LvBgm4", 100);
}

// Raised again on every frame past the goal; the end test acts on the first.
void Level8::onframe(rt::Event& e) {
    if (soldierX() > kGoalX) DataManager::gameWin = true;
    BaseLevel::onframe(e);
}

}  // namespace game

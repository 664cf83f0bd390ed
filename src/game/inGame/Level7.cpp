#include "game/inGame/Level7.h"

#include "game/DataManager.h"

RT_REGISTER_CLASS("inGame.Level7", game::Level7)

namespace game {

namespace {
constexpr double kGoalX = 1702;
}  // namespace

void Level7::finalInit() {
    BaseLevel::finalInit();
    playMusic("LvBgm4", 100);
}

// Raised again on every frame past the goal; the end test acts on the first.
void Level7::onframe(rt::Event& e) {
    if (soldierX() > kGoalX) DataManager::gameWin = true;
    BaseLevel::onframe(e);
}

}  // namespace game

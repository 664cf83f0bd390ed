#include "game/inGame/Level6.h"

#include "game/DataManager.h"

RT_REGISTER_CLASS("inGame.Level6", game::Level6)

namespace game {

namespace {
constexpr double kGoalX = 3391;
}  // namespace

void Level6::finalInit() {
    BaseLevel::finalInit();
    playMusic("LvBgm4", 100);
}

// Raised again on every frame past the goal; the end test acts on the first.
void Level6::onframe(rt::Event& e) {
    if (soldierX() > kGoalX) DataManager::gameWin = true;
    BaseLevel::onframe(e);
}

}  // namespace game

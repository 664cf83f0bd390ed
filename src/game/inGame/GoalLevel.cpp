/*
 * Sets DataManager::gameWin on any frame the soldier stands strictly past the goal x.
 */
#include "game/inGame/GoalLevel.h"

#include "game/DataManager.h"

namespace game {

void GoalLevel::finalInit() {
    BaseLevel::finalInit();
    playMusic("LvBgm4", 100);
}

void GoalLevel::onframe(rt::Event& e) {
    if (soldierX() > goalX_) DataManager::gameWin = true;
    BaseLevel::onframe(e);
}

}  // namespace game

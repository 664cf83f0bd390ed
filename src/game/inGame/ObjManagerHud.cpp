#include "game/inGame/ObjManager.h"

// The head-up display and the play services the combatants and the level call:
// gun switching, grenades, coins and kills, the boss bar, the end animations.
namespace game {

void ObjManager::padInfoUpdate() {}
void ObjManager::setCntBoss(const std::shared_ptr<Enimy>&) {}
void ObjManager::cancleBoss() {}
void ObjManager::cheatAction() {}
void ObjManager::addCoin(int) {}
void ObjManager::addKill(int) {}
void ObjManager::plrBackPow() {}
void ObjManager::nextGun() {}
void ObjManager::prevGun() {}
void ObjManager::setGunTo(int) {}
bool ObjManager::giveBullet(int) { return false; }
bool ObjManager::playWinToEnd() { return false; }
bool ObjManager::playDieToEnd() { return false; }

}  // namespace game

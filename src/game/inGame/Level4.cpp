/*
 * Registers Level4 and hands BossLevel its fight record; the initializers keep BossFight's field
 * order, as C++ requires.
 */
#include "game/inGame/Level4.h"

#include "game/inGame/ObjManager.h"

RT_REGISTER_CLASS("inGame.Level4", game::Level4)

namespace game {

Level4::Level4() : BossLevel({.triggerX = 3513, .makeBoss = &ObjManager::createBoss3, .bossX = 3779, .bossY = 939}) {}

}  // namespace game

/*
 * Registers Level5 and hands BossLevel its fight record; the initializers keep BossFight's field
 * order, as C++ requires.
 */
#include "game/inGame/Level5.h"

#include "game/inGame/ObjManager.h"

RT_REGISTER_CLASS("inGame.Level5", game::Level5)

namespace game {

Level5::Level5() : BossLevel({.triggerX = 4910, .makeBoss = &ObjManager::createBoss4, .bossX = 5257, .bossY = 181}) {}

}  // namespace game

/*
 * Registers Level2 and hands BossLevel its fight record; the initializers keep BossFight's field
 * order, as C++ requires.
 */
#include "game/inGame/Level2.h"

#include "game/inGame/ObjManager.h"

RT_REGISTER_CLASS("inGame.Level2", game::Level2)

namespace game {

Level2::Level2() : BossLevel({.triggerX = 7964, .makeBoss = &ObjManager::createBoss2, .bossX = 8295, .bossY = 163}) {}

}  // namespace game

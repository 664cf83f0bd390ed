/*
 * Registers Level1 and hands BossLevel its fight record; the initializers keep BossFight's field
 * order, as C++ requires.
 */
#include "game/inGame/Level1.h"

#include "game/inGame/ObjManager.h"

RT_REGISTER_CLASS("inGame.Level1", game::Level1)

namespace game {

Level1::Level1() : BossLevel({.triggerX = 4400, .makeBoss = &ObjManager::createBoss1, .bossX = 4636, .bossY = 180}) {}

}  // namespace game

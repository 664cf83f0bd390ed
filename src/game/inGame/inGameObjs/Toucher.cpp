/*
 * Keeps a pointer to the player list a toucher tests against.
 */
#include "game/inGame/inGameObjs/Toucher.h"

namespace game {

void Toucher::toucherInit(const WorldList<Player>* players) { ps = players; }

}  // namespace game

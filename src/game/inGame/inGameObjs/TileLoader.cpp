/*
 * Counts a tile's updates out of view; the 120th and later answer true.
 */
#include "game/inGame/inGameObjs/TileLoader.h"

namespace game {

bool TileLoader::countToDie() { return ++lc >= kUpdatesToDrop; }

}  // namespace game

/*
 * Ends the barrel's break clip on frame 8, where it is removed.
 */
#include "game/inGame/inGameObjs/enimys/Drum2.h"

namespace game {

std::uint32_t Drum2::lastBreakFrame() const { return 8; }

}  // namespace game

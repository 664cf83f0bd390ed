/*
 * Registers Level6 and builds it as a goal level won past kGoalX.
 */
#include "game/inGame/Level6.h"

RT_REGISTER_CLASS("inGame.Level6", game::Level6)

namespace game {

namespace {
constexpr double kGoalX = 3391;
}  // namespace

Level6::Level6() : GoalLevel(kGoalX) {}

}  // namespace game

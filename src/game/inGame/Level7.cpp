/*
 * Registers Level7 and builds it as a goal level won past kGoalX.
 */
#include "game/inGame/Level7.h"

RT_REGISTER_CLASS("inGame.Level7", game::Level7)

namespace game {

namespace {
constexpr double kGoalX = 1702;
}  // namespace

Level7::Level7() : GoalLevel(kGoalX) {}

}  // namespace game

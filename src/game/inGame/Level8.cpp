/*
 * Registers Level8 and builds it as a goal level won past kGoalX.
 */
#include "game/inGame/Level8.h"

RT_REGISTER_CLASS("inGame.Level8", game::Level8)

namespace game {

namespace {
constexpr double kGoalX = 2840;
}  // namespace

Level8::Level8() : GoalLevel(kGoalX) {}

}  // namespace game

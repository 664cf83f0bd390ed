/*
 * Runs whole shipped levels through the ShippedGame fixture to check their set pieces. SetUp seeds
 * the random source, opens the title and starts the level given by the test parameter. The tank
 * test puts the soldier 200 px before the tank and waits for the tank to reach step 2. It then
 * expects the tank to be the current boss with the level bounds changed, and expects both to be
 * undone once the tank is destroyed. The aircraft test waits for the aircraft to activate,
 * destroys it, and waits for its wreck to leave the world above the level's bottom edge.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "fixtures/ShippedGame.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/enimys/EnmAirplane.h"
#include "game/inGame/inGameObjs/enimys/EnmTank.h"
#include "runtime/core/Random.h"

// The tanks and the aircraft of the shipped levels, in the real world: the
// layouts must put a tank on the soldier's floor and solid ground under the
// aircraft's path.
namespace {

// Returns the first enemy whose dynamic type is Kind, or null when there is none.
template <class Kind>
std::shared_ptr<Kind> firstOf(const game::ObjManager& world) {
    for (const auto& enemy : world._enms) {
        if (auto kind = std::dynamic_pointer_cast<Kind>(enemy)) return kind;
    }
    return nullptr;
}

// Compares by address, so the test can tell whether an enemy is still in the loopers after it has
// been destroyed.
bool inWorld(const game::ObjManager& world, const game::Enimy* enemy) {
    return std::any_of(world._loopers.begin(), world._loopers.end(),
                       [enemy](const auto& object) { return object.get() == enemy; });
}

class SetPieceLevelTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // A fixed seed, so each level plays the same frames on every run.
        rt::Random::instance().seed(23);
        ASSERT_TRUE(game.reachTitle()) << "the title never opened";
        level = &game.startLevel(GetParam());
        ASSERT_FALSE(world()._ps.empty()) << "no soldier was made";
    }
    game::ObjManager& world() const { return *level->objm; }
    game::Player& soldier() const { return *world()._ps.front(); }

    // The soldier set down on the level's floor (its top at y 400) at x.
    void putSoldierAt(double x) {
        soldier().x = x;
        // y is taken as the centre, so y 400 - hh puts the soldier's bottom on the floor.
        soldier().y = 400 - soldier().hh;
    }

    fixtures::ShippedGame game;
    game::BaseLevel* level = nullptr;
};

class TankLevelTest : public SetPieceLevelTest {};

TEST_P(TankLevelTest, TheTankEngagesTheSoldierOnItsFloorAndDestroyedFreesTheScreen) {
    game.frames(2);
    const auto tank = firstOf<game::EnmTank>(world());
    ASSERT_NE(tank, nullptr);
    // Bounds copied before the tank engages, to compare against once it has been destroyed.
    const rt::Rectangle level = world().lvRect;
    putSoldierAt(tank->x - 200);
    // At most 120 frames, ending as soon as the tank leaves step 1.
    for (int frame = 0; frame < 120 && tank->step == 1; ++frame) game.frames(1);
    ASSERT_EQ(tank->step, 2) << "the tank never engaged";
    EXPECT_EQ(world().cntBoss, tank);
    EXPECT_NE(world().lvRect, level);

    // A damage of 1e9 destroys the tank whatever health it has.
    tank->hurt(1e9, 1, 1);
    game.frames(70);
    EXPECT_EQ(world().cntBoss, nullptr);
    EXPECT_EQ(world().lvRect, level);
}

INSTANTIATE_TEST_SUITE_P(LevelsWithATank, TankLevelTest, ::testing::Values(2, 6, 8),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

class AircraftLevelTest : public SetPieceLevelTest {};

TEST_P(AircraftLevelTest, TheAircraftsWreckCrashesOntoTheGround) {
    game.frames(2);
    const auto airplane = firstOf<game::EnmAirplane>(world());
    ASSERT_NE(airplane, nullptr);
    putSoldierAt(airplane->x);
    for (int frame = 0; frame < 120 && !airplane->activated; ++frame) game.frames(1);
    ASSERT_TRUE(airplane->activated) << "the aircraft never came on screen";

    airplane->hurt(1e9, 1, 1);
    // At most 600 frames for the wreck to leave the world.
    for (int frame = 0; frame < 600 && inWorld(world(), airplane.get()); ++frame) game.frames(1);
    EXPECT_FALSE(inWorld(world(), airplane.get())) << "the wreck found no ground";
    // The wreck must stop above the level's bottom edge rather than fall out of the level.
    EXPECT_LT(airplane->y, world().lvRect.bottom());
}

INSTANTIATE_TEST_SUITE_P(LevelsWithAnAircraft, AircraftLevelTest, ::testing::Values(5),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace

/*
 * Each level of the shipped game is tested once, as instantiated from kTriggers. SetUp reaches the
 * title, starts the level and keeps a pointer to it. The tests advance frames and then inspect the
 * object manager's lists. They check that the soldier settles on the ground and no rigid body
 * drops below the level rectangle. They also check that the background places its tiles, that the
 * level trigger fires only once the soldier has been moved just past its point, and that no placed
 * skin lingers at the world origin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>

#include "fixtures/ShippedGame.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/GameBackGround.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/enimys/BigFootMan.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss1.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss2.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss3.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss4.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss5.h"

// Every level over the shipped content and the real world: built from its
// layout, run frame by frame, its triggers fired by the soldier.
namespace {

using game::DataManager;

// The world point just past each level's trigger where the soldier stands on the floor.
struct Trigger {
    int level;
    // The soldier is moved to this x plus 1, since the trigger is strict.
    double x;
    // The soldier's y is set from this height so that he stands on the floor.
    double floorTop;
    // What the trigger leaves in the world.
    std::function<bool(const game::ObjManager&)> fired;
};

// Counts the enemies whose dynamic type is Kind or derived from it; level 3's trigger expects
// three BigFootMan.
template <class Kind>
int countOf(const game::ObjManager& world) {
    return static_cast<int>(std::count_if(world._enms.begin(), world._enms.end(), [](const auto& enemy) {
        return dynamic_cast<const Kind*>(enemy.get()) != nullptr;
    }));
}

// Levels 6 to 8 have no boss, so their trigger is the win flag itself.
bool won(const game::ObjManager&) { return DataManager::gameWin; }

const Trigger kTriggers[] = {
    {1, 4400, 400, [](const auto& w) { return countOf<game::Boss1>(w) == 1; }},
    {2, 7964, 400, [](const auto& w) { return countOf<game::Boss2>(w) == 1; }},
    {3, 6360, 400, [](const auto& w) { return countOf<game::BigFootMan>(w) == 3; }},
    {4, 3513, 1060, [](const auto& w) { return countOf<game::Boss3>(w) == 1; }},
    {5, 4910, 400, [](const auto& w) { return countOf<game::Boss4>(w) == 1; }},
    {6, 3391, 400, won},
    {7, 1702, 400, won},
    {8, 2840, 400, won},
    {9, 100, 400, [](const auto& w) { return countOf<game::Boss5>(w) == 1; }},
};

// Makes gtest print a failing parameter as "level N".
void PrintTo(const Trigger& trigger, std::ostream* out) { *out << "level " << trigger.level; }

class LevelRunTest : public ::testing::TestWithParam<Trigger> {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.reachTitle()) << "the title never opened";
        level = &game.startLevel(GetParam().level);
        // soldier() takes the front of _ps, so the tests stop here if it is empty.
        ASSERT_FALSE(world()._ps.empty()) << "no soldier was made";
    }
    game::ObjManager& world() const { return *level->objm; }
    game::Player& soldier() const { return *world()._ps.front(); }

    fixtures::ShippedGame game;
    game::BaseLevel* level = nullptr;
};

TEST_P(LevelRunTest, TheSoldierLandsOnTheGroundAndNothingFallsOutOfTheLevel) {
    // 240 frames give the soldier time to fall and come to rest.
    game.frames(240);
    EXPECT_FALSE(soldier().jumping) << "the soldier is not standing on anything";
    // Every rigid body must stay above the bottom edge of the level rectangle.
    const double bottom = world().lvRect.bottom();
    for (const auto& body : world()._rigis) EXPECT_LT(body->y, bottom) << "a body fell out of the level";
}

// The background finds the generated tiles where it looks for them.
TEST_P(LevelRunTest, TheBackgroundPlacesEveryTileOfTheView) {
    game.frames(60);
    ASSERT_TRUE(world()._bg);
    EXPECT_GE(world()._bg->acting.size(), 9u);
}

TEST_P(LevelRunTest, TheTriggerFiresOnceTheSoldierIsPastIt) {
    const Trigger& trigger = GetParam();
    game.frames(2);
    // Level 9 makes its boss on the first frame, so only its early firing is allowed.
    EXPECT_FALSE(trigger.fired(world()) && trigger.level != 9) << "fired before the soldier got there";
    soldier().x = trigger.x + 1;
    soldier().y = trigger.floorTop - soldier().hh;
    game.frames(1);
    EXPECT_TRUE(trigger.fired(world()));
}

// A skin that nobody placed stays where it was made: at the world's origin,
// over the head-up display, scrolling away with the world.
TEST_P(LevelRunTest, NoSkinWaitsAtTheWorldOriginAwayFromItsObject) {
    // Positions within 8 units of 0 on both axes count as the origin.
    constexpr double kNearOrigin = 8;
    auto nearOrigin = [](double x, double y) { return std::abs(x) < kNearOrigin && std::abs(y) < kNearOrigin; };
    for (int frame = 0; frame <= 12; ++frame) {
        for (const auto& object : world()._loopers) {
            // Skins without a parent are not displayed, so they are skipped.
            if (!object->skin || !object->skin->parent()) continue;
            EXPECT_FALSE(nearOrigin(object->skin->x(), object->skin->y()) && !nearOrigin(object->x, object->y))
                << "frame " << frame << ": a " << typeid(*object).name() << " at (" << object->x << ", "
                << object->y << ") has its skin at the origin";
        }
        // Stops after the first frame with a failure so one stray skin does not repeat on every
        // frame.
        if (HasFailure()) return;
        game.frames(1);
    }
}

// Names each instance Level1 to Level9.
INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelRunTest, ::testing::ValuesIn(kTriggers),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace

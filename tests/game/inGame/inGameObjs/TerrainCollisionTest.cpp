#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/BaseObject.h"
#include "game/inGame/inGameObjs/LandMng.h"

namespace {

using game::BaseObject;
using game::Rect;

constexpr double kEps = 1e-9;

class Body : public BaseObject {
public:
    using BaseObject::landAng;
};

// A level of its own: terrain and bounds, and the steps of a frame that
// touch a body under gravity, in the update pass's order.
class StandInWorld {
public:
    StandInWorld() { manager.lvRect = rt::Rectangle(0, 0, 2000, 480); }

    // Added rectangles are walked from the last to the first.
    void solid(double left, double top, double width, double height, double rotation = 0) {
        terrain.land1.push_back(rectOf(left, top, width, height, rotation));
    }
    void platform(double left, double top, double width, double height, double rotation = 0) {
        terrain.land2.push_back(rectOf(left, top, width, height, rotation));
    }

    // A body of the soldier's size whose feet are at `feet`.
    std::shared_ptr<Body> body(double x, double feet, double hw = 12, double hh = 28) {
        auto made = std::make_shared<Body>();
        made->baseInit(&manager);
        made->setRect(x, feet - hh, hw, hh);
        made->rigiInit(&terrain);
        return made;
    }

    static void frame(BaseObject& body) {
        body.worldEffect();
        body.checkLand();
        body.updatePosi();
    }

    // Frames until the body stands; false when it never does.
    static bool settle(BaseObject& body, int frames = 200) {
        for (int k = 0; k < frames; ++k) {
            frame(body);
            if (!body.jumping) return true;
        }
        return false;
    }

    game::ObjManager manager;
    game::LandMng terrain;

private:
    static Rect rectOf(double left, double top, double width, double height, double rotation) {
        Rect rect(left + width / 2, top + height / 2, width / 2, height / 2);
        rect.setRotation(rotation);
        return rect;
    }
};

struct RestCase {
    std::string name;
    bool oneWay;
    double grav;
    double lowest;  // bounds of the feet while standing on a top at y 300
    double highest;
};

void PrintTo(const RestCase& c, std::ostream* out) { *out << c.name; }

class RestingTest : public ::testing::TestWithParam<RestCase> {};

// Solid ground holds the feet a little under 1 pixel deep; a platform holds
// them just above, or the next frame would find them inside and drop them.
TEST_P(RestingTest, ABodyRestsEveryFrameWithinItsBand) {
    const RestCase& c = GetParam();
    StandInWorld world;
    if (c.oneWay) {
        world.platform(0, 300, 2000, 20);
    } else {
        world.solid(0, 300, 2000, 100);
    }
    auto body = world.body(400, 250);
    body->grav = c.grav;
    ASSERT_TRUE(StandInWorld::settle(*body));
    for (int k = 0; k < 30; ++k) {
        SCOPED_TRACE(k);
        StandInWorld::frame(*body);
        EXPECT_GE(body->bottom(), c.lowest - kEps);
        EXPECT_LE(body->bottom(), c.highest + kEps);
        EXPECT_EQ(body->vy, 0);
        EXPECT_FALSE(body->jumping);
    }
}

INSTANTIATE_TEST_SUITE_P(TerrainCollision, RestingTest,
                         ::testing::Values(RestCase{"SolidAtDefaultGravity", false, 0.2, 300.8, 301},
                                           RestCase{"SolidAtTheSoldiersGravity", false, 0.4, 300.6, 301},
                                           RestCase{"PlatformAtDefaultGravity", true, 0.2, 299.8, 300},
                                           RestCase{"PlatformAtTheSoldiersGravity", true, 0.4, 299.6, 300}),
                         [](const auto& info) { return info.param.name; });

struct PassCase {
    const char* name;
    double feet;
    double vy;
};

TEST(TerrainCollisionTest, APlatformLetsThroughABodyRisingOrAlreadyInsideIt) {
    for (const PassCase& c : {PassCase{"rising into it from below", 325, -10},
                              PassCase{"falling with its feet inside", 305, 2}}) {
        SCOPED_TRACE(c.name);
        StandInWorld world;
        world.platform(0, 300, 2000, 20);
        auto body = world.body(400, c.feet);
        body->vy = c.vy;
        StandInWorld::frame(*body);
        EXPECT_NEAR(body->bottom(), c.feet + c.vy + body->grav, kEps);
        EXPECT_TRUE(body->jumping);
    }
}

TEST(TerrainCollisionTest, AHeadUnderACeilingIsStoppedAndPushedDownOutOfIt) {
    StandInWorld world;
    world.solid(0, 100, 2000, 100);
    auto body = world.body(400, 261);  // head at 205
    body->vy = -10;
    StandInWorld::frame(*body);
    EXPECT_EQ(body->vy, 0);
    EXPECT_NEAR(body->top(), 200.2, kEps);  // from 195.2, a pixel at a time
    EXPECT_TRUE(body->jumping);
}

struct WallCase {
    const char* name;
    double wallLeft;
    double x;
    double vx;
    double stopsAt;
};

// The wall is walked first; a far ground walked after it must not take the
// wall's correction for a landing.
TEST(TerrainCollisionTest, AWallStopsABodyAtTheLastFreePixel) {
    for (const WallCase& c : {WallCase{"moving right", 500, 480, 10, 487},
                              WallCase{"moving left", 0, 120, -12, 112.4}}) {
        SCOPED_TRACE(c.name);
        StandInWorld world;
        world.solid(0, 400, 2000, 80);
        world.solid(c.wallLeft, 0, 100, 300);
        auto body = world.body(c.x, 128);
        body->vx = c.vx;
        StandInWorld::frame(*body);
        EXPECT_EQ(body->vx, 0);
        EXPECT_NEAR(body->x, c.stopsAt, kEps);
        EXPECT_DOUBLE_EQ(body->y, 100.2);
        EXPECT_TRUE(body->jumping);
    }
}

TEST(TerrainCollisionTest, ASlopeGivesItsRotationAndAPlatformKeepsIt) {
    StandInWorld world;
    world.solid(100, 300, 600, 200, 20);
    world.platform(1000, 300, 400, 20, 10);
    auto body = world.body(400, 250);
    ASSERT_TRUE(StandInWorld::settle(*body));
    EXPECT_EQ(body->landAng, 20);

    body->setRect(1200, 222, body->hw, body->hh);
    ASSERT_TRUE(StandInWorld::settle(*body));
    EXPECT_EQ(body->landAng, 20);
}

TEST(TerrainCollisionTest, AnInactiveBodyFeelsNoGravityTerrainOrBounds) {
    StandInWorld world;
    world.solid(0, 300, 2000, 100);
    auto body = world.body(5, 310);  // inside the ground and past the left bound
    body->activated = false;
    body->jumping = false;
    body->vx = -3;
    body->vy = 4;
    body->worldEffect();
    body->checkLand();
    EXPECT_EQ(body->x, 5);
    EXPECT_EQ(body->bottom(), 310);
    EXPECT_EQ(body->vx, -3);
    EXPECT_EQ(body->vy, 4);
    EXPECT_FALSE(body->jumping);
}

struct BoundsCase {
    double x;
    double vx;
    double endX;
    double endVx;
};

TEST(TerrainCollisionTest, WithoutTerrainABodyIsOnlyHeldInsideTheLevelSides) {
    for (const BoundsCase& c : {BoundsCase{13, -5, 12, 0}, BoundsCase{1987, 5, 1988, 0},
                                BoundsCase{500, 5, 500, 5}}) {
        SCOPED_TRACE(c.x);
        StandInWorld world;
        auto body = world.body(c.x, 100);
        body->vx = c.vx;
        body->vy = 7;
        body->checkLand();
        EXPECT_EQ(body->x, c.endX);
        EXPECT_EQ(body->vx, c.endVx);
        EXPECT_EQ(body->vy, 7);
    }
}

// A grav of 0 cannot lift the feet, and far from the origin a 1-pixel step
// does not change a position: both stop after a bounded number of steps.
TEST(TerrainCollisionTest, StepsThatCannotLeaveTheTerrainEndTheFrame) {
    StandInWorld still;
    still.solid(0, 300, 2000, 100);
    still.platform(0, 200, 2000, 20);
    for (double feet : {310.0, 199.5}) {
        auto body = still.body(400, feet);
        body->grav = 0;
        body->vy = 1;
        StandInWorld::frame(*body);
        EXPECT_FALSE(body->jumping);
    }

    StandInWorld far;
    far.manager.lvRect = rt::Rectangle(0, -2e17, 4e17, 4e17);
    far.terrain.land1.emplace_back(1e17, 0, 1e17, 1e17);
    auto body = far.body(1e17, 28);
    body->vx = 3;
    StandInWorld::frame(*body);
    EXPECT_EQ(body->vx, 0);
    EXPECT_FALSE(body->jumping);
}

}  // namespace

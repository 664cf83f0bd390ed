/*
 * Checks behaviour shared by enemy projectiles through the projectile fixture. The tests cover
 * hitting the soldier with the level bonus and the right side, ending on solid terrain but not on
 * one-way platforms, leaving past the screen edge, the mortar's arc, shell blasts, and the flame's
 * timed damage, drift and fading. Each test steps the world with step() and checks hits, effects,
 * shakes and sounds afterwards. clearShots resets the shared lists so cases in one test don't see
 * each other's shots.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/ProjectileFixture.h"
#include "game/CastData.h"
#include "game/DataManager.h"
#include "game/geom/AngleFactors.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmShell.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/FireBlt.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/MortarBlt.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/SmallBlt.h"

namespace {

using game::DataManager;
using game::EnmBlt;
using game::kDegreesPerRadian;
using Sounds = std::vector<std::pair<std::string, double>>;
const double kPi = std::acos(-1.0);

class EnemyProjectileTest : public projtest::ProjectileTest {
protected:
    // This also replaces the terrain with a fresh LandMng, so walls from an earlier case can't
    // stop a later shot.
    void clearShots() {
        objm._loopers.clear();
        objm._enmblt.clear();
        objm._land = game::LandMng();
        objm.effects.clear();
        objm.smallShakes.clear();
    }
};

TEST_F(EnemyProjectileTest, ABulletHitsTheSoldierWithItsLevelBonusAndEndsWithATurnedImpact) {
    DataManager::lvNum = 1;
    auto soldierHit = soldier(400, 300);
    // Moving left at 2 from x 450 toward the soldier at 400, it first hits him on the 8th step.
    auto bullet = enemyShot<game::SmallBlt>(0, 450, 300, kPi, 2);
    step(7);
    EXPECT_TRUE(soldierHit->hits.empty());
    step();
    ASSERT_EQ(soldierHit->hits.size(), 1u);
    // With lvNum 1, the test expects the level bonus to add 30 to the record's attack.
    EXPECT_EQ(soldierHit->hits[0].damage, game::CastData::ins().eblt.data(0)["at"].number() + 30);
    EXPECT_EQ(soldierHit->hits[0].type, 0);
    EXPECT_EQ(soldierHit->hits[0].direction, 1);
    EXPECT_TRUE(bullet->die && bullet->explode);

    step();
    ASSERT_EQ(objm.effects.size(), 1u);
    EXPECT_EQ(objm.effects[0].id, 4);
    EXPECT_EQ(objm.effects[0].x, 410);
    // The impact effect appears one step after the hit and is turned to the bullet's direction of
    // flight, in degrees.
    EXPECT_EQ(objm.effects[0].rotation, std::atan2(bullet->vy, bullet->vx) * kDegreesPerRadian);
    EXPECT_EQ(soldierHit->hits.size(), 1u);
    EXPECT_FALSE(inWorld(*bullet));
    EXPECT_TRUE(objm._enmblt.empty());
}

struct SideCase {
    std::string name;
    double x;
    double y;
    double angle;
    int direction;
};

TEST_F(EnemyProjectileTest, TheSoldierIsHurtFromTheRightOnlyWhenTheBulletIsRightOfHisCentre) {
    // Only a bullet right of his centre gives direction 1. A bullet to his left or straight above
    // gives -1.
    const SideCase cases[] = {
        {"from the right", 418, 300, kPi, 1},
        {"from the left", 382, 300, 0, -1},
        {"from straight above", 400, 268, kPi / 2, -1},
    };
    auto target = soldier(400, 300);
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.name);
        target->hits.clear();
        enemyShot<game::SmallBlt>(0, c.x, c.y, c.angle, 2);
        step();
        ASSERT_EQ(target->hits.size(), 1u);
        EXPECT_EQ(target->hits[0].direction, c.direction);
        clearShots();
    }
}

struct KindCase {
    std::string name;
    std::function<std::shared_ptr<EnmBlt>()> make;
};

// Each flies right from (100, 100); the rectangle 103..123 by 90..110 holds its next centre.
TEST_F(EnemyProjectileTest, SolidTerrainAtTheNextCentreEndsEveryKindButAOneWayPlatformNone) {
    const KindCase kinds[] = {
        {"SmallBlt", [this] { return enemyShot<game::SmallBlt>(0, 100, 100, 0, 2); }},
        {"MortarBlt", [this] { return enemyShot<game::MortarBlt>(2, 100, 100, 0, 2); }},
        {"EnmShell", [this] { return enemyShot<game::EnmShell>(4, 100, 100, 0, 12); }},
    };
    soldier(2000, 2000);
    for (const KindCase& kind : kinds) {
        for (const bool oneWay : {false, true}) {
            SCOPED_TRACE(kind.name + (oneWay ? " over a platform" : " into a wall"));
            clearShots();
            if (oneWay) {
                platform(103, 90, 20, 20);
            } else {
                solid(103, 90, 20, 20);
            }
            auto shot = kind.make();
            step();
            // A wall both kills and explodes every kind, while a one-way platform stops none of
            // them.
            EXPECT_EQ(shot->die, !oneWay);
            EXPECT_EQ(shot->explode, !oneWay);
        }
    }
}

TEST_F(EnemyProjectileTest, AProjectileOnTheScreenEdgeStaysAndOnePixelBeyondGoesWithoutAnEffect) {
    soldier(2000, 2000);
    // x 800 is on the right edge and survives. At 801 the shot dies without exploding and leaves
    // no effect when it is removed.
    auto onEdge = enemyShot<game::SmallBlt>(0, 800, 100, kPi / 2, 2);
    auto beyond = enemyShot<game::SmallBlt>(0, 801, 100, kPi / 2, 2);
    step();
    EXPECT_FALSE(onEdge->die);
    EXPECT_TRUE(beyond->die);
    EXPECT_FALSE(beyond->explode);
    step();
    EXPECT_FALSE(inWorld(*beyond));
    EXPECT_TRUE(objm.effects.empty());
}

TEST_F(EnemyProjectileTest, AMortarShellFallsOnAnArcAndASteepOneEndsSilentlyAboveTheScreen) {
    soldier(2000, 2000);
    auto level = enemyShot<game::MortarBlt>(2, 100, 100, 0, 2);
    step(10);
    EXPECT_EQ(level->vx, level->spd);
    // The level shot keeps its horizontal speed while vy grows by 0.05 a step, reaching 0.5 after
    // ten steps. render turns the skin to match.
    EXPECT_DOUBLE_EQ(level->vy, 0.5);
    level->render();
    EXPECT_NEAR(level->skin->rotation(), std::atan2(0.5, level->spd) * kDegreesPerRadian, 1e-9);

    // Fired straight up at 2 from y 8, it leaves the top of the screen within three steps and ends
    // with no effect, shake or sound.
    auto steep = enemyShot<game::MortarBlt>(2, 400, 8, -kPi / 2, 2);
    step(3);
    EXPECT_TRUE(steep->die);
    step();
    EXPECT_FALSE(inWorld(*steep));
    EXPECT_TRUE(objm.effects.empty());
    EXPECT_TRUE(objm.smallShakes.empty());
    EXPECT_EQ(newSounds(), Sounds{});
}

struct BlastCase {
    std::string name;
    std::function<std::shared_ptr<EnmBlt>()> make;
    Sounds sounds;
};

TEST_F(EnemyProjectileTest, MortarAndTankShellsBlastAtHalfSizeAndShakeTheScreenOnlyTheMortarSounding) {
    const BlastCase cases[] = {
        {"MortarBlt", [this] { return enemyShot<game::MortarBlt>(2, 100, 100, kPi / 2, 2); },
         {{"Boom1Snd", 0.8}}},
        {"EnmShell", [this] { return enemyShot<game::EnmShell>(4, 100, 100, kPi / 2, 12); },
         {}},
    };
    soldier(2000, 2000);
    for (const BlastCase& c : cases) {
        SCOPED_TRACE(c.name);
        clearShots();
        // Both fall straight down from y 100 onto a floor whose top is at y 110. Each makes one
        // half-size blast and a shake of 3; only the mortar plays Boom1Snd at 0.8.
        solid(0, 110, 1000, 50);
        auto shell = c.make();
        step(3);
        EXPECT_FALSE(inWorld(*shell));
        ASSERT_EQ(objm.effects.size(), 1u);
        EXPECT_EQ(objm.effects[0].id, 7);
        EXPECT_EQ(objm.effects[0].scaleX, 0.5);
        EXPECT_EQ(objm.effects[0].scaleY, 0.5);
        EXPECT_EQ(objm.smallShakes, std::vector<double>{3});
        EXPECT_EQ(newSounds(), c.sounds);
    }
}

// A flame inside a big soldier: it hurts on its calls 1 to 71 and on
// call 90, where its timer has just wrapped.
TEST_F(EnemyProjectileTest, AFlameHurtsOnEveryFrameOfContactInTheFirstFourFifthsOfItsLifeAndGoesAfter90) {
    auto big = soldier(400, 300);
    big->setRect(400, 300, 500, 500);
    // The solid block around the flame shows that terrain doesn't end it.
    solid(300, 200, 200, 200);
    auto flame = enemyShot<game::FireBlt>(3, 400, 300, 0, 15);
    for (int call = 1; call <= 90; ++call) {
        const std::size_t before = big->hits.size();
        const double vy = flame->vy;
        step();
        EXPECT_EQ(big->hits.size() - before, call <= 71 || call == 90 ? 1u : 0u) << call;
        // vy drops by 0.08 on each of calls 19 to 89, and vx is damped by 0.98 each call, so after
        // 90 calls it is spd × 0.98^90.
        EXPECT_EQ(flame->vy, call >= 19 && call <= 89 ? vy - 0.08 : vy) << call;
        EXPECT_EQ(flame->die, call == 90) << call;
    }
    EXPECT_EQ(big->hits[0].direction, 1);
    EXPECT_EQ(big->hits[0].type, 3);
    EXPECT_NEAR(flame->vx, flame->spd * std::pow(0.98, 90), 1e-12);
    step();
    EXPECT_FALSE(inWorld(*flame));
    EXPECT_TRUE(objm.effects.empty());
}

TEST_F(EnemyProjectileTest, AFlameGrowsFromAThirdOfItsSizeAndFadesInItsSecondHalf) {
    soldier(2000, 2000);
    auto flame = enemyShot<game::FireBlt>(3, 400, 300, 0, 15);
    step(45);
    flame->render();
    // The scale follows 0.3 + age / 90, so at age 45 it is 0.8 and at 46 it is 46/90 + 0.3.
    EXPECT_DOUBLE_EQ(flame->skin->scaleX(), 0.8);
    EXPECT_EQ(flame->skin->alpha(), 1);
    step();
    flame->render();
    // A second render with no step between them must change nothing, so render only reads the
    // flame's age.
    flame->render();
    EXPECT_DOUBLE_EQ(flame->skin->scaleY(), 46.0 / 90 + 0.3);
    // At age 46, just past half of its life of 90, the alpha has started to fall, to 0.9.
    EXPECT_DOUBLE_EQ(flame->skin->alpha(), 0.9);
}

}  // namespace

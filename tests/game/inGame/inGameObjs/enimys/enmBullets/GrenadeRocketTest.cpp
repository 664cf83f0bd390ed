/*
 * Checks enemy grenades and homing rockets through whole steps: contact hits, explosions with
 * their effect, screen shake and sound, fuses, and leaving the screen. A dying projectile is
 * marked die, and explode as well when it blows up. Its blast, effect and removal from the world
 * come on the following step. Rockets steer at the soldier each frame, but only once activated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/ProjectileFixture.h"
#include "game/CastData.h"
#include "game/DataManager.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmGrenade.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/RocketBlt.h"

namespace {

using game::DataManager;
using Sounds = std::vector<std::pair<std::string, double>>;

class GrenadeRocketTest : public projtest::ProjectileTest {
protected:
    // A rocket as the factory makes it: asleep until the screen reaches it.
    std::shared_ptr<game::RocketBlt> rocket(double x, double y, bool awake = true) {
        auto made = std::make_shared<game::RocketBlt>();
        made->baseInit(&objm);
        made->setRect(x, y, 10, 10);
        made->setImg(worldtest::framesOf(2), world);
        made->addToCtn(world);
        made->rigiInit(&objm._land);
        // enimyInit reads enm record 3, which supplies the rocket's speed, attack and id, the last
        // of which is the type on its hits.
        made->enimyInit(&objm._ps, game::CastData::ins().enm.data(3));
        objm._loopers.push_back(made);
        objm._enms.push_back(made);
        // A rocket that is not awake stays still until the screen rect covers it.
        made->activated = awake;
        return made;
    }
};

TEST_F(GrenadeRocketTest, AGrenadeOnTheSoldierHurtsHimByContactAndAgainByItsBlast) {
    DataManager::lvNum = 2;
    auto target = soldier(400, 300);
    auto grenade = enemyShot<game::EnmGrenade>(1, 380, 300, 0, 2);
    step();
    ASSERT_EQ(target->hits.size(), 1u);
    // The first step's contact hit deals the record's at plus the level-2 bonus of 60, and sets
    // explode.
    EXPECT_EQ(target->hits[0].damage, game::CastData::ins().eblt.data(1)["at"].number() + 60);
    EXPECT_EQ(target->hits[0].type, 1);
    EXPECT_EQ(target->hits[0].direction, -1);
    EXPECT_TRUE(grenade->explode);

    // On the next step the blast hits again. It spawns effect 7 at full scale and one shake of 3,
    // plays BoomSnd3 at 0.9, and takes the grenade out of the world.
    step();
    ASSERT_EQ(target->hits.size(), 2u);
    EXPECT_EQ(target->hits[1].direction, -1);
    ASSERT_EQ(objm.effects.size(), 1u);
    EXPECT_EQ(objm.effects[0].id, 7);
    EXPECT_EQ(objm.effects[0].scaleX, 1);
    EXPECT_EQ(objm.smallShakes, std::vector<double>{3});
    EXPECT_EQ(newSounds(), (Sounds{{"BoomSnd3", 0.9}}));
    EXPECT_FALSE(inWorld(*grenade));
}

TEST_F(GrenadeRocketTest, AGrenadeBouncesLikeTheSoldiersAndGoesOffWhenItsFuseEnds) {
    auto target = soldier(2000, 2000);
    solid(0, 200, 2000, 50);
    auto grenade = enemyShot<game::EnmGrenade>(1, 100, 180, 0, 2);
    grenade->vx = 3;
    expectBouncesOn(*grenade, 200, 179);
    EXPECT_FALSE(grenade->die);
    step();
    // The fuse runs out on the step after the bounces, and the grenade blows up even though the
    // soldier is out of reach, so an effect appears but he takes no hit.
    EXPECT_TRUE(grenade->die && grenade->explode);
    step();
    EXPECT_EQ(objm.effects.size(), 1u);
    EXPECT_TRUE(target->hits.empty());
}

TEST_F(GrenadeRocketTest, AGrenadeLeavingTheScreenGoesSilentlyButItsBlastStillReachesTheSoldier) {
    auto target = soldier(800, 340);
    auto grenade = enemyShot<game::EnmGrenade>(1, 795, 300, 0, 2);
    // From x 795 the grenade leaves the screen within two steps. It dies without explode, so there
    // is no effect and no sound, yet one hit lands, with direction 1.
    step(2);
    EXPECT_TRUE(grenade->die);
    EXPECT_FALSE(grenade->explode);
    step();
    EXPECT_FALSE(inWorld(*grenade));
    EXPECT_TRUE(objm.effects.empty());
    EXPECT_TRUE(newSounds().empty());
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(target->hits[0].direction, 1);
}

TEST_F(GrenadeRocketTest, ARocketOffTheScreenWaitsUnmovedAndUndrawnUntilTheScreenReachesIt) {
    soldier(400, 300);
    auto waiting = rocket(2000, 100, false);
    step(5);
    waiting->render();
    EXPECT_EQ(waiting->x, 2000);
    EXPECT_EQ(waiting->y, 100);
    EXPECT_EQ(waiting->vx, 0);
    EXPECT_EQ(waiting->skin->rotation(), 0);
    EXPECT_FALSE(waiting->die);

    // Moving the screen to x 1500 brings the rocket at x 2000 into view, so the next step wakes it
    // and it starts to fly left.
    objm.screenRect.x = 1500;
    step();
    EXPECT_TRUE(waiting->activated);
    EXPECT_LT(waiting->x, 2000);
}

TEST_F(GrenadeRocketTest, AnAwakeRocketSteersAtTheSoldierEveryFrameAndBlowsUpOnHim) {
    DataManager::lvNum = 1;
    auto target = soldier(400, 300);
    auto flying = rocket(100, 300);
    const double speed = flying->spd;
    step();
    // The rocket moves at its full speed toward the soldier, not by steering bit by bit: straight
    // right first, then straight down after he is moved below it.
    EXPECT_EQ(flying->vx, speed);
    EXPECT_EQ(flying->vy, 0);
    target->x = flying->x;
    target->y = 600;
    step();
    EXPECT_NEAR(flying->vx, 0, 1e-12);
    EXPECT_EQ(flying->vy, speed);
    flying->render();
    EXPECT_NEAR(flying->skin->rotation(), 90, 1e-4);
    EXPECT_EQ(flying->skin->y(), flying->y);

    // An overlapping soldier stops the rocket dead. He takes one hit of the record's at plus the
    // level-1 bonus of 30, with direction -1.
    target->setRect(flying->x + 1, flying->y + 1.5, 12, 28);
    step();
    EXPECT_EQ(flying->vx, 0);
    EXPECT_EQ(flying->vy, 0);
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(target->hits[0].damage, game::CastData::ins().enm.data(3)["at"].number() + 30);
    EXPECT_EQ(target->hits[0].type, game::CastData::ins().enm.data(3)["id"].toInt());
    EXPECT_EQ(target->hits[0].direction, -1);
    EXPECT_TRUE(flying->die && flying->explode);

    step();
    EXPECT_FALSE(inWorld(*flying));
    EXPECT_TRUE(objm._enms.empty());
    ASSERT_EQ(objm.effects.size(), 1u);
    EXPECT_EQ(objm.effects[0].id, 7);
    // The rocket's effect is the grenade's effect 7 at half scale, and its sound is quieter, at
    // 0.8.
    EXPECT_EQ(objm.effects[0].scaleX, 0.5);
    EXPECT_EQ(objm.smallShakes, std::vector<double>{3});
    EXPECT_EQ(newSounds(), (Sounds{{"BoomSnd3", 0.8}}));
}

// The terrain test runs before the steering, on the last frame's velocity.
TEST_F(GrenadeRocketTest, ARocketBlowsUpOnSolidTerrainButGoesOffTheScreenWithOnlyItsSound) {
    soldier(400, 300);
    solid(110, 290, 10, 20);
    auto walled = rocket(100, 300);
    // The solid begins 10 pixels ahead, so the rocket hits it only on the fourth step.
    step(3);
    EXPECT_FALSE(walled->die);
    step();
    EXPECT_TRUE(walled->die && walled->explode);
    step();
    EXPECT_EQ(objm.effects.size(), 1u);
    EXPECT_EQ(newSounds(), (Sounds{{"BoomSnd3", 0.8}}));

    // Starting just past the screen's right edge, this rocket dies without exploding. It adds no
    // effect or shake but still plays one BoomSnd3.
    auto astray = rocket(801, 300);
    step();
    EXPECT_TRUE(astray->die);
    EXPECT_FALSE(astray->explode);
    step();
    EXPECT_FALSE(inWorld(*astray));
    EXPECT_EQ(objm.effects.size(), 1u);
    EXPECT_EQ(objm.smallShakes.size(), 1u);
    EXPECT_EQ(newSounds(), (Sounds{{"BoomSnd3", 0.8}}));
}

}  // namespace

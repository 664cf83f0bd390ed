/*
 * Drives the exploding kinds through the projectile fixture: the BoomBullet shell, the GravBullet
 * fragments and the HandGrenade. An explosion takes two frames. The frame of the hit sets die and
 * explode, and the next frame's cleanup adds the effect, shake and sound (plus, for the shell, 37
 * fragments) and deals blast damage before removing the bullet. A bullet that ends off screen sets
 * die without explode, so its blast still hurts but adds no effect, shake or sound. Enemies
 * already marked dead by an earlier hit are skipped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/ProjectileFixture.h"
#include "game/inGame/inGameObjs/bullets/BoomBullet.h"
#include "game/inGame/inGameObjs/bullets/GravBullet.h"
#include "game/inGame/inGameObjs/bullets/HandGrenade.h"
#include "runtime/core/Random.h"

namespace {

using Sounds = std::vector<std::pair<std::string, double>>;

// An enemy that a hit kills.
class Mortal : public projtest::Target {
public:
    // Sets die after recording, so any later hit test in the same frame passes this enemy over.
    void hurt(double damage, std::int32_t type, std::int32_t direction) override {
        Target::hurt(damage, type, direction);
        die = true;
    }
};

class ExplosiveTest : public projtest::ProjectileTest {
protected:
    // Frames of the world, each followed by a render of `shown`.
    void stepShown(game::BaseObject& shown, int frames) {
        for (int k = 0; k < frames; ++k) {
            step();
            shown.render();
        }
    }
};

// The shell flies right at 10 pixels a frame and hits at once; its blast box has half sides of 60.
TEST_F(ExplosiveTest, AShellHitBurstsInto37FragmentsAndItsBlastHurtsTheLiveCentresInItsBox) {
    // Seed 5 fixes the fragment angles. The shell centre moves from 100 to 110 in the first frame,
    // so the blast box spans x 50..170: inBlast's centre at 150 is inside, while boxOnlyInBlast's
    // centre at 175 is outside.
    rt::Random::instance().seed(5);
    auto direct = enemy(115, 100);
    auto inBlast = enemy(150, 100);
    auto boxOnlyInBlast = enemy(175, 100);
    auto killed = enemy<Mortal>(105, 120);
    auto shell = shot<game::BoomBullet>(5, 100, 100, 0, 10);

    step();
    ASSERT_EQ(direct->hits.size(), 1u);
    EXPECT_EQ(direct->hits[0].damage, shell->at);
    EXPECT_EQ(direct->hits[0].type, 6);
    EXPECT_EQ(killed->hits.size(), 1u);
    EXPECT_TRUE(inBlast->hits.empty());
    EXPECT_TRUE(objm.fragments.empty());
    // The shell also drops by 0.2 in its first frame.
    EXPECT_DOUBLE_EQ(shell->y, 100.2);

    // The 37 draws are taken in advance and the seed reset so the blast makes the same ones.
    // Fragment k aims at -180 + 5k degrees, plus the draw times 90, minus 45, converted with
    // 0.0174533; fragment 0 therefore lies between -225 and -135 degrees.
    std::vector<double> draws;
    for (int k = 0; k < 37; ++k) draws.push_back(rt::Random::instance().next());
    rt::Random::instance().seed(5);
    step();
    ASSERT_EQ(objm.fragments.size(), 37u);
    for (std::size_t k = 0; k < 37; ++k) {
        const double base = -180.0 + 5.0 * static_cast<double>(k);
        EXPECT_EQ(objm.fragments[k].angle, base * 0.0174533 + draws[k] * 90 * 0.0174533 - 0.7853985) << k;
        EXPECT_EQ(objm.fragments[k].x, 110);
        EXPECT_EQ(objm.fragments[k].y, shell->y);
    }
    EXPECT_EQ(objm.shakes, 1);
    ASSERT_EQ(objm.effects.size(), 1u);
    EXPECT_EQ(objm.effects[0].id, 6);
    EXPECT_EQ(newSounds(), (Sounds{{"Boom2Snd", 1.5}}));

    // direct (115) and inBlast (150) lie right of the blast centre at 110, which gives direction
    // -1; killed died from the direct hit and is skipped.
    ASSERT_EQ(direct->hits.size(), 2u);
    EXPECT_EQ(direct->hits[1].direction, -1);
    ASSERT_EQ(inBlast->hits.size(), 1u);
    EXPECT_EQ(inBlast->hits[0].direction, -1);
    EXPECT_TRUE(boxOnlyInBlast->hits.empty());
    EXPECT_EQ(killed->hits.size(), 1u);
    EXPECT_FALSE(inWorld(*shell));
}

// The shell is marked die on the third render, without explode. The cleanup then adds no
// fragments, effect, shake or sound, yet the blast still hurts the enemy at 650, which lies left
// of the shell and so gets direction 1.
TEST_F(ExplosiveTest, AShellLeavesThroughItsWindowSilentlyButStillHurtsAroundItAndMayFlyAboveTheTop) {
    auto nearby = enemy(650, 150);
    auto shell = shot<game::BoomBullet>(5, 630, 100, 0, 10);
    stepShown(*shell, 2);
    EXPECT_FALSE(shell->die);
    stepShown(*shell, 1);
    EXPECT_TRUE(shell->die);
    EXPECT_FALSE(shell->explode);
    step();
    EXPECT_FALSE(inWorld(*shell));
    EXPECT_TRUE(objm.fragments.empty());
    EXPECT_TRUE(objm.effects.empty());
    EXPECT_EQ(objm.shakes, 0);
    EXPECT_TRUE(newSounds().empty());
    ASSERT_EQ(nearby->hits.size(), 1u);
    EXPECT_EQ(nearby->hits[0].direction, 1);

    // Fired straight up from y 50, the shell's skin passes y -30 within ten frames and the shell
    // is still alive: the top edge does not end a shell.
    auto lob = shot<game::BoomBullet>(5, 100, 50, -std::acos(-1.0) / 2, 10);
    stepShown(*lob, 10);
    EXPECT_LT(lob->skin->y(), -30);
    EXPECT_FALSE(lob->die);
}

// vy reaches 0.6 after three frames, adding 0.2 per frame. The centre is then at 100 + 0.2 + 0.4 +
// 0.6 = 101.2, just above the floor's top at 101.5, so the next fall enters the floor and the
// fragment ends with one effect.
TEST_F(ExplosiveTest, AFragmentFallsAtHalfSizeAndEndsWithTheSmallImpact) {
    auto fragment = shot<game::GravBullet>(6, 100, 100, 0, 10);
    EXPECT_EQ(fragment->skin->scaleX(), 0.5);
    EXPECT_EQ(fragment->skin->scaleY(), 0.5);
    stepShown(*fragment, 3);
    EXPECT_DOUBLE_EQ(fragment->vy, 0.6);
    EXPECT_EQ(fragment->skin->scaleX(), 0.5);
    solid(0, 101.5, 1000, 50);
    step(2);
    ASSERT_EQ(objm.effects.size(), 1u);
    EXPECT_EQ(objm.effects[0].id, 4);
    EXPECT_FALSE(inWorld(*fragment));
}

// Both grenades are set to die without explode next to the victim. The first blast kills it and
// the second skips it, and no effect appears because neither exploded.
TEST_F(ExplosiveTest, TwoExplosivesInOneFrameSkipTheEnemyTheFirstKilled) {
    auto victim = enemy<Mortal>(300, 300);
    for (int k = 0; k < 2; ++k) {
        auto grenade = shot<game::HandGrenade>(7, 320, 300, 0, 10);
        grenade->die = true;
    }
    step();
    EXPECT_EQ(victim->hits.size(), 1u);
    EXPECT_TRUE(objm.effects.empty());
}

// Starting at speed 10 along x, the grenade's vx falls below 1 over its bounces without the
// grenade ending.
TEST_F(ExplosiveTest, AGrenadeOnAFloorReboundsAtHalfItsFallKeepingFourFifthsOfItsSpeedAndNeverSinksIn) {
    solid(0, 200, 2000, 50);
    auto grenade = shot<game::HandGrenade>(7, 100, 100, 0, 10);
    expectBouncesOn(*grenade, 200, 170);
    EXPECT_LT(grenade->vx, 1);
    EXPECT_FALSE(grenade->die);
}

struct BounceCase {
    std::string name;
    bool wall;
    double x;
    double y;
    double vx;
    double vy;
    int frames;
    double expectVx;
    bool expectAbove;  // ends above the rectangle's top at y 200
};

// One rectangle: a wall from x 150, or a platform along y 200..220.
TEST_F(ExplosiveTest, AGrenadeTurnsOffAWallWithoutLossAndPassesUpThroughAPlatformButLandsOnIt) {
    // The wall case reverses vx 7 to -7 at full size. In the platform cases, vy -12 carries the
    // grenade up through the platform from below and vy 3 leaves it on top; both end above y 200
    // with vx 0.
    const BounceCase cases[] = {
        {"into a wall", true, 100, 100, 7, 0, 10, -7, true},
        {"up through a platform", false, 100, 300, 0, -12, 12, 0, true},
        {"down onto a platform", false, 100, 150, 0, 3, 40, 0, true},
    };
    for (const BounceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets fresh land, and loopers are cleared after it so an earlier grenade stops
        // moving.
        objm._land = game::LandMng();
        if (c.wall) {
            solid(150, 0, 50, 400);
        } else {
            platform(0, 200, 1000, 20);
        }
        auto grenade = shot<game::HandGrenade>(7, c.x, c.y, 0, 10);
        grenade->vx = c.vx;
        grenade->vy = c.vy;
        step(c.frames);
        EXPECT_EQ(grenade->vx, c.expectVx);
        EXPECT_EQ(grenade->y + grenade->hh < 200, c.expectAbove);
        objm._loopers.clear();
    }
}

// Touching the enemy at 120 sets explode at once, with a hit of type 8; the blast frame after it
// hurts the same enemy a second time.
TEST_F(ExplosiveTest, AGrenadeGoesOffOnTouchingAnEnemyOrWhenItsFuseEndsWhereverItIs) {
    auto touched = enemy(120, 100);
    auto thrown = shot<game::HandGrenade>(7, 100, 100, 0, 10);
    step();
    ASSERT_EQ(touched->hits.size(), 1u);
    EXPECT_EQ(touched->hits[0].type, 8);
    EXPECT_TRUE(thrown->explode);
    step();
    ASSERT_EQ(objm.effects.size(), 1u);
    EXPECT_EQ(objm.effects[0].id, 7);
    EXPECT_EQ(objm.effects[0].scaleX, 1);
    EXPECT_EQ(objm.shakes, 1);
    EXPECT_EQ(newSounds(), (Sounds{{"Boom2Snd", 1.5}}));
    EXPECT_EQ(touched->hits.size(), 2u);

    // With no gravity and no velocity, only the fuse can set it off: alive after 179 frames, it is
    // marked die and explode on the 180th.
    auto hovering = shot<game::HandGrenade>(7, 400, 240, 0, 10);
    hovering->grav = 0;
    hovering->vx = hovering->vy = 0;
    step(179);
    EXPECT_FALSE(hovering->die);
    step();
    EXPECT_TRUE(hovering->die && hovering->explode);
    step();
    EXPECT_EQ(objm.effects.size(), 2u);
    EXPECT_FALSE(inWorld(*hovering));
}

// Moving from 796 at 10 a frame, the grenade passes the right edge at 800 within two frames and is
// marked die without explode. The enemy at 805 lies left of its centre, hence direction 1.
TEST_F(ExplosiveTest, AGrenadeOffTheScreenGoesWithoutABlastEffectButHurtsAroundItsLastPlace) {
    auto nearby = enemy(805, 160);
    auto grenade = shot<game::HandGrenade>(7, 796, 100, 0, 10);
    step(2);
    EXPECT_TRUE(grenade->die);
    EXPECT_FALSE(grenade->explode);
    step();
    EXPECT_TRUE(objm.effects.empty());
    EXPECT_EQ(objm.shakes, 0);
    ASSERT_EQ(nearby->hits.size(), 1u);
    EXPECT_EQ(nearby->hits[0].direction, 1);
}

}  // namespace

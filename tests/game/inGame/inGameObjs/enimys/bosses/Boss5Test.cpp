/*
 * Exercises the fifth boss in a one-screen arena at the origin, with a strip of ground under it.
 * The tests cover waking as it reaches the screen, walking in, the stamp that shakes and drops
 * shells, grenade and mortar throws, flame and cannon shots, timed summons, and its death under a
 * rain of blasts. frame() mimics the world's cadence: loopAction on every call and render on every
 * second one, counted by the fixture's frameCount. frameCount is shared by every boss in a test.
 * Unlike the fourth boss, it stays in the update list after winning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CastData.h"
#include "game/display/TextureMovie.h"
#include "game/inGame/inGameObjs/enimys/FireMan.h"
#include "game/inGame/inGameObjs/enimys/Footman.h"
#include "game/inGame/inGameObjs/enimys/RocketMan.h"
#include "game/inGame/inGameObjs/enimys/ShieldMan.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss5.h"
#include "game/inGame/inGameObjs/enimys/bosses/LateBossWorld.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmGrenade.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmShell.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/FireBlt.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/GhostFire.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/MortarBlt.h"
#include "runtime/media/Mixer.h"

namespace {

using game::Boss5;
using game::CastData;
using game::DataManager;

// The speed of 0.3 is the record the walk-in must restore. df 1 is subtracted from hits.
const char* const kBossRecord =
    "<data><id>5</id><hp>100</hp><at>10</at><df>1</df><coin>3000</coin><spd>0.3</spd><hurtMc>4</hurtMc>"
    "<jpow>0</jpow></data>";

// Action indices of Boss5's list.
constexpr std::int32_t kAttack = 1;
constexpr std::int32_t kShoot = 2;
constexpr std::int32_t kShake = 3;

// Level 9's arena: one screen at the origin, ground at y 372 under x 0 to 900.
class Boss5Test : public bosstest::LateBossTest {
protected:
    Boss5Test() {
        objm.lvRect = rt::Rectangle(0, 0, 800, 480);
        // The existing comment puts this ground at y 372, under the soldier placed at y 344 and
        // under the boss.
        objm._land.land1.emplace_back(450, 396, 450, 24);
        soldier->x = 100;
        soldier->y = 344;
    }

    // jumping is cleared so the boss starts standing, not mid-jump. y 317 is its default standing
    // height.
    std::shared_ptr<Boss5> boss(double x, std::int32_t step = 1, double y = 317) {
        auto made = make<Boss5>(kBossRecord, x, y, 31, 55, 157);
        made->jumping = false;
        made->step = step;
        return made;
    }

    // One update of the boss alone, and its render on every second one;
    // answers whether it rendered.
    bool frame(Boss5& b) {
        b.loopAction();
        // Counting passes this way lets a test line up shell drops with clip passes: 120 calls
        // give 60 renders.
        if (++frameCount % 2 != 0) return false;
        b.render();
        return true;
    }

    // The first child of the skin is the boss's movie clip. Tests set its frame to simulate a clip
    // left mid-way.
    static game::TextureMovie& clipOf(const Boss5& b) { return *b.skin->getChildAt<game::TextureMovie>(0); }
    static double angleOf(const game::BaseObject& shot) { return std::atan2(shot.vy, shot.vx); }
};

// Off screen it neither falls nor slows: only its own push moves it.
TEST_F(Boss5Test, ItWakesOnlyOnceItsBoxCrossesTheRightEdgeOfTheScreen) {
    // The boss wakes only when its x is below 831. At 831 it stays asleep; at 830.5 it wakes.
    for (const double x : {831.0, 830.5}) {
        auto b = boss(x, 0);
        b->loopAction();
        EXPECT_EQ(b->activated, x < 831) << x;
    }

    auto b = boss(900, 0, 250);
    int frames = 0;
    for (; frames < 100 && !b->activated; ++frames) {
        run(1);
        if (!b->activated) {
            ASSERT_EQ(b->vy, 0);
            // While asleep there is no gravity: vy stays 0 and vx is -0.2 per frame, so after 5
            // frames vx is -1.0.
            ASSERT_DOUBLE_EQ(b->vx, -0.2 * (frames + 1));
        }
    }
    ASSERT_TRUE(b->activated);
    EXPECT_GT(b->vy, 0);
}

TEST_F(Boss5Test, ItWalksInUntilLeftOf712ThenFightsFromRest) {
    // The walk-in ends with step 1 left of x 712. vx is zeroed and the speed comes from entry 4 of
    // the cast boss table.
    auto b = boss(850, 0);
    for (int k = 0; k < 600 && b->step == 0; ++k) run(1);
    ASSERT_EQ(b->step, 1);
    EXPECT_LT(b->x, 712);
    EXPECT_EQ(b->vx, 0);
    EXPECT_EQ(b->spd, CastData::ins().boss.data(4)["spd"].number());
}

// 120 calls give 60 render passes. Shells fall on pass 4, then every ten passes, six in all, each
// with a Boom1Snd. Each of 119 updates adds a small shake of 4. Every shell starts at y 53 within
// x 0 to 560 and falls straight down at its record speed plus 3.
TEST_F(Boss5Test, TheStampShakesForItsFramesAndDropsAShellOnPasses4And14AndEveryTenthAfter) {
    auto b = boss(600);
    b->cntAct = kShake;
    b->shake();
    const std::size_t booms = played("Boom1Snd");
    std::vector<int> droppedOn;
    int pass = 0;
    for (int k = 0; k < 120; ++k) {
        const std::size_t before = madeOf<game::EnmShell>().size();
        if (frame(*b)) ++pass;
        if (madeOf<game::EnmShell>().size() > before) droppedOn.push_back(pass);
    }
    EXPECT_EQ(droppedOn, (std::vector<int>{4, 14, 24, 34, 44, 54}));
    EXPECT_EQ(played("Boom1Snd"), booms + 6);
    EXPECT_EQ(objm.smallShakes, std::vector<double>(119, 4));
    EXPECT_FALSE(b->shaking);
    EXPECT_NE(b->cntAct, kShake);

    for (const auto& shell : madeOf<game::EnmShell>()) {
        EXPECT_GE(shell->x, 0);
        EXPECT_LT(shell->x, 560);
        EXPECT_EQ(shell->y, 53);
        EXPECT_EQ(shell->spd, CastData::ins().eblt.data(4)["spd"].number() + 3);
        EXPECT_EQ(shell->vy, shell->spd);
        EXPECT_EQ(shell->at, shotAttack(4) + levelBonus() + b->at);
    }
}

// The attack clip takes over the frame the stamp left and throws on frame 100.
TEST_F(Boss5Test, AnAttackAfterAStampGoesOnFromTheStampsFrame) {
    // The attack clip continues from the frame the stamp left and ends on frame 122. Starting at
    // frame 97 gives 122 - 97 + 1 = 26 passes. The throw happens only when the clip starts before
    // frame 100.
    for (std::uint32_t left = 97; left <= 106; ++left) {
        SCOPED_TRACE(left);
        auto b = boss(600);
        clipOf(*b).gotoAndStop(left);
        b->cntAct = kAttack;
        b->attack();
        const std::size_t thrown = madeOf<game::EnmGrenade>().size() + madeOf<game::MortarBlt>().size();
        int passes = 0;
        for (; passes < 60 && b->attacking; ++passes) b->render();
        EXPECT_EQ(passes, static_cast<int>(122 - left + 1));
        EXPECT_EQ(madeOf<game::EnmGrenade>().size() + madeOf<game::MortarBlt>().size() > thrown, left < 100);
    }
}

TEST_F(Boss5Test, ItThrowsUpAndForwardAGrenadeOrAFanOfSixLightShells) {
    struct Case {
        double facing;
        double grenadeAngle;
        double fanFrom;  // degrees, the fan's steepest and flattest shots
        double fanTo;
    };
    // The angles are written in degrees times 0.0174533, so -0.7853985 is -45 degrees up and
    // forward to the right, and -2.3561955 is -135 degrees to the left.
    for (const Case& c : {Case{1, -0.7853985, -80, -10}, Case{-1, -2.3561955, -170, -100}}) {
        SCOPED_TRACE(c.facing);
        auto b = boss(600);
        b->skin->setScaleX(c.facing);
        const std::size_t grenades = madeOf<game::EnmGrenade>().size();
        const std::size_t shells = madeOf<game::MortarBlt>().size();
        const std::size_t sounds = played("ShootSnd1");

        b->creategrenade();
        const auto grenade = madeOf<game::EnmGrenade>().back();
        EXPECT_EQ(madeOf<game::EnmGrenade>().size(), grenades + 1);
        // Both throws leave from 30 pixels ahead of the boss. The grenade starts 64 pixels above
        // the boss's y, at 253.
        EXPECT_EQ(grenade->x, 600 + 30 * c.facing);
        EXPECT_EQ(grenade->y, 317 - 64);
        EXPECT_NEAR(angleOf(*grenade), c.grenadeAngle, 1e-9);
        EXPECT_EQ(grenade->at, shotAttack(1) + levelBonus() + b->at);

        b->createMortar();
        const auto fan = madeOf<game::MortarBlt>();
        // One createMortar call makes six light shells with gravity 0.02. Their angles fall
        // between -80 and -10 degrees when facing right, mirrored to -170 and -100 when facing
        // left.
        ASSERT_EQ(fan.size(), shells + 6);
        for (std::size_t k = shells; k < fan.size(); ++k) {
            EXPECT_EQ(fan[k]->x, 600 + 30 * c.facing);
            EXPECT_GT(angleOf(*fan[k]), c.fanFrom * 0.0174533 - 1e-9);
            EXPECT_LE(angleOf(*fan[k]), c.fanTo * 0.0174533 + 1e-9);
            EXPECT_EQ(fan[k]->grav, 0.02);
            EXPECT_EQ(fan[k]->at, shotAttack(2) + levelBonus() + b->at);
        }
        // Each of the two calls plays ShootSnd1 once.
        EXPECT_EQ(played("ShootSnd1"), sounds + 2);
    }
}

TEST_F(Boss5Test, ItShootsAFlameWithAFireBallAheadOrAFasterShellAtTheSoldier) {
    soldier->x = 300;
    soldier->y = 200;
    for (const double facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing);
        auto b = boss(600);
        b->skin->setScaleX(facing);
        b->createfire();
        const auto flame = madeOf<game::FireBlt>().back();
        const auto ball = madeOf<game::GhostFire>().back();
        for (const game::BaseObject* shot : std::vector<const game::BaseObject*>{flame.get(), ball.get()}) {
            // The flame and the ball both start 117 pixels ahead of the boss and 27 below it.
            EXPECT_EQ(shot->x, 600 + 117 * facing);
            EXPECT_EQ(shot->y, 317 + 27);
        }
        EXPECT_EQ(flame->vx > 0, facing > 0);
        EXPECT_NEAR(flame->vy, 0, 1e-4);
        EXPECT_EQ(flame->at, shotAttack(3) + levelBonus() + b->at);
        EXPECT_EQ(ball->at, shotAttack(6) + levelBonus() + b->at);

        b->createcanon();
        const auto shell = madeOf<game::EnmShell>().back();
        EXPECT_EQ(shell->x, 600 + 117 * facing);
        EXPECT_EQ(shell->spd, CastData::ins().eblt.data(4)["spd"].number() + 3);
        EXPECT_NEAR(std::hypot(shell->vx, shell->vy), shell->spd, 1e-9);
        // The shell leaves the muzzle but is aimed along the line from the boss's own position
        // (600, 317) to the soldier (300, 200), so the expected angle is the same for both
        // facings.
        EXPECT_NEAR(angleOf(*shell), std::atan2(200 - 317, 300 - 600), 1e-9);
        EXPECT_EQ(shell->at, shotAttack(4) + levelBonus() + b->at);
    }
}

// The summon's two draws: the side (right above a half), then the kind.
TEST_F(Boss5Test, EveryHundredAndEightyFramesItSummonsAtOneSideOrNothingOnADrawOfFour) {
    for (int kind = 0; kind <= 4; ++kind) {
        std::uint64_t seed = 1;
        // This finds, for each kind from 0 to 4, the first seed whose second draw times 5 floors
        // to that kind. The first draw picks the side: above 0.5 means x 640, otherwise x 0.
        for (;; ++seed) {
            rt::Random::instance().seed(seed);
            rt::mathRandom();
            if (static_cast<int>(rt::mathRandom() * 5) == kind) break;
        }
        rt::Random::instance().seed(seed);
        const double side = rt::mathRandom() > 0.5 ? 640 : 0;
        SCOPED_TRACE(kind);

        auto b = boss(600);
        b->replacer->setX(123);
        // At 178, the first of the two aiAction calls below must not summon and the second must.
        b->manCtr.ct = 178;
        b->aiAction();
        EXPECT_EQ(b->replacer->parent(), nullptr);
        const std::size_t enemies = objm._enms.size();
        // Reseeding here makes the boss's two draws exactly the side and kind worked out above.
        rt::Random::instance().seed(seed);
        b->aiAction();
        EXPECT_EQ(b->replacer->x(), side);
        EXPECT_EQ(b->replacer->y(), 320);
        EXPECT_EQ(b->replacer->parent(), world.get());

        const std::vector<std::size_t> made = {madeOf<game::Footman>().size(), madeOf<game::ShieldMan>().size(),
                                               madeOf<game::RocketMan>().size(), madeOf<game::FireMan>().size()};
        // Kinds 0 to 3 are Footman, ShieldMan, RocketMan and FireMan, in that order. Kind 4 makes
        // none of them.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(made[static_cast<std::size_t>(k)], k == kind ? 1u : 0u) << k;
        if (kind == 4) {
            EXPECT_EQ(objm._enms.size(), enemies);
            continue;
        }
        const auto summoned = objm._enms.back();
        EXPECT_EQ(summoned->x, side);
        EXPECT_EQ(summoned->y, 320);
        // The loop iterates a copy so removals from objm._enms can't disturb it. The boss itself
        // is kept.
        for (const auto& enemy : std::vector<std::shared_ptr<game::Enimy>>(objm._enms)) {
            if (enemy != b) objm.distoryObj(*enemy);
        }
    }
}

// A killing hit during the stamp ends the shaking and logs no sound. The death clip takes 35
// renders to reach frame 157, and step 1 follows on the 36th. The win comes on the 300th update
// after that. Meanwhile 29 blasts of id 7, each at scale 0.5 to 1 and inside the screen, each
// bring a shake of 3, and the boss stays listed as the current boss.
TEST_F(Boss5Test, BeatenItStandsThroughTwentyNineBlastsAndWinsOnTheThreeHundredthFrame) {
    auto b = boss(600);
    objm.cntBoss = b;
    b->cntAct = kShake;
    b->shake();
    const std::size_t sounds = rt::Mixer::shared()->playLog().size();
    b->hurt(1e6, 1, 1);
    EXPECT_TRUE(b->die);
    EXPECT_FALSE(b->shaking);
    EXPECT_EQ(rt::Mixer::shared()->playLog().size(), sounds);
    for (int pass = 0; pass < 35; ++pass) b->render();
    EXPECT_EQ(b->step, 0);
    EXPECT_EQ(frameOf(*b), 157u);
    b->render();
    ASSERT_EQ(b->step, 1);

    for (int k = 1; k <= 300; ++k) {
        ASSERT_FALSE(DataManager::gameWin) << k;
        b->loopAction();
        b->render();
        // Hits during the countdown must not change the step or restart anything.
        b->hurt(1e6, 6, 1);
        ASSERT_EQ(b->step, 1);
    }
    EXPECT_TRUE(DataManager::gameWin);
    EXPECT_EQ(frameOf(*b), 157u);
    ASSERT_EQ(objm.effects.size(), 29u);
    for (const auto& blast : objm.effects) {
        EXPECT_EQ(blast.id, 7);
        EXPECT_GE(blast.x, 0);
        EXPECT_LT(blast.x, 640);
        EXPECT_GE(blast.y, 0);
        EXPECT_LT(blast.y, 480);
        EXPECT_GE(blast.scaleX, 0.5);
        EXPECT_LT(blast.scaleX, 1);
        EXPECT_EQ(blast.scaleY, blast.scaleX);
    }
    EXPECT_EQ(objm.smallShakes, std::vector<double>(29, 3));
    EXPECT_TRUE(listed(objm._loopers, b.get()));
    EXPECT_EQ(objm.cntBoss, b);
}

TEST_F(Boss5Test, FromTheFactoryItEntersSummonsAndBeatenWinsTheGameStandingInTheWorld) {
    objm.createBoss5(850, 317);
    const auto b = std::dynamic_pointer_cast<Boss5>(objm._enms.back());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(objm.bosses, std::vector<std::shared_ptr<game::Enimy>>{b});
    for (int k = 0; k < 600 && b->step == 0; ++k) run(1);
    ASSERT_EQ(b->step, 1);
    EXPECT_LT(b->x, 712);
    const std::size_t enemies = objm._enms.size();
    // Resetting the summon timer to 0 makes the boss summon again within the 720 frames that
    // follow.
    b->manCtr.ct = 0;
    for (int k = 0; k < 720; ++k) run(1);
    EXPECT_GT(objm._enms.size(), enemies);

    b->hurt(1e9, 1, 1);
    int frames = 0;
    for (; frames < 1000 && !DataManager::gameWin; ++frames) run(1);
    EXPECT_TRUE(DataManager::gameWin);
    // The win cannot come sooner than 370 frames: the 35 death renders take 70 frames at one
    // render every second frame, then 300 more.
    EXPECT_GE(frames, 300 + 2 * 35);
    EXPECT_TRUE(listed(objm._loopers, b.get()));
}

}  // namespace

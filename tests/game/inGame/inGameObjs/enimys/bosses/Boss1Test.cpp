/*
 * Checks Boss1's behaviour in a fixed boss arena. Each test builds a boss from one XML record
 * through the base fixture, pins it to the ground and drives its action methods, aiAction, render
 * or whole frames. It then checks the soldier's recorded hits, the bullets collected in objm, the
 * skin's facing and the static DataManager::gameWin. The action constants are written straight
 * into cntAct, so they must follow the order of Boss1's action list. The constructor sets the
 * arena before every test, so each case starts from the same screen, ground and soldier.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "game/CastData.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss1.h"
#include "game/inGame/inGameObjs/enimys/bosses/BossWorld.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/Boss1Blt.h"

namespace {

using game::Boss1;
using game::DataManager;

// The tests compare damage and shot attack against b->at rather than the literal 10, so editing
// the record's at keeps them consistent.
const char* const kBossRecord =
    "<data><id>1</id><hp>100</hp><at>10</at><df>0</df><coin>1000</coin><spd>0.5</spd><hurtMc>105</hurtMc>"
    "<jpow>8</jpow></data>";

// Action indices of Boss1's list.
constexpr std::int32_t kWait = 0;
constexpr std::int32_t kDefend = 1;
constexpr std::int32_t kGotoPlayer = 2;
constexpr std::int32_t kJumpAway = 3;
constexpr std::int32_t kShoot = 4;

// The boss arena of level 1: the screen shown from x 4200, ground at y 400.
class Boss1Test : public bosstest::BossTest {
protected:
    // Screen and level rectangles are the same, so the view cannot scroll. The soldier at x 4300
    // is left of every boss made at 4500 or beyond, which is why those bosses face left (scaleX
    // -1).
    Boss1Test() {
        objm.screenRect = rt::Rectangle(4200, 0, 800, 480);
        objm.lvRect = objm.screenRect;
        objm._land.land1.emplace_back(4600, 424, 1000, 24);
        soldier->x = 4300;
        soldier->y = 372;
    }

    // A boss standing on the ground at x, fighting (or entering) with its
    // first wait running.
    std::shared_ptr<Boss1> boss(double x, std::int32_t step = 1) {
        // y 365 is also the origin that the shot test's atan2 aim is computed from. Step 0 leaves
        // the boss entering, and the default 1 has it fighting.
        auto made = make<Boss1>(kBossRecord, x, 365, 12, 35, 153);
        made->jumping = false;
        made->step = step;
        return made;
    }
};

// Requires 200 draws in a row never to repeat the previous index, and all five indices to appear
// among them.
TEST_F(Boss1Test, EachDrawnActionDiffersFromTheOneBeforeItAndTheFirstIsNeverTheWait) {
    auto b = boss(4500);
    std::set<std::int32_t> seen;
    // The starting cntAct of a fresh boss counts as the previous action, so the first draw must
    // differ from it too.
    std::int32_t last = b->cntAct;
    for (int k = 0; k < 200; ++k) {
        b->changeAction();
        ASSERT_NE(b->cntAct, last);
        last = b->cntAct;
        seen.insert(last);
    }
    EXPECT_EQ(seen.size(), 5u);

    // A boss that has drawn nothing yet must never open with the wait.
    auto fresh = boss(4500);
    fresh->changeAction();
    EXPECT_NE(fresh->cntAct, kWait);
}

TEST_F(Boss1Test, ItWalksInUntilItIsLeftOfTheEntranceBeforeItsTimerRuns) {
    // Starts in the entrance step, to the right of the x 4468 it has to pass before its timer
    // starts.
    auto b = boss(4636, 0);
    checkWalkIn(*b, 4468);
}

TEST_F(Boss1Test, TheDefenceIgnoresEveryHitForItsHundredAndTwentyFrames) {
    auto b = boss(4500);
    // Hands the defence index and its 120-frame length to the shared check. Facing left follows
    // from the soldier standing at 4300.
    checkDefenceIgnoresHits(*b, kDefend, 120);
    EXPECT_EQ(b->skin->scaleX(), -1);
}

TEST_F(Boss1Test, TheStrikeHurtsOnlyOnItsBlowFramesAndOnlyWhatItsBoxReaches) {
    struct Case {
        double soldierX;
        bool reached;
    };
    // Both within 70 pixels, so it strikes at once; the blow's box spans x 4518 to 4552.
    for (const Case& c : {Case{4540, true}, Case{4565, false}}) {
        SCOPED_TRACE(c.soldierX);
        soldier->x = c.soldierX;
        soldier->hits.clear();
        auto b = boss(4500);
        b->cntAct = kGotoPlayer;
        b->gotoPlayer();
        std::vector<std::uint32_t> hitOn;
        bool struck = false;
        // Stops once a strike has started and then finished, or after 600 frames if it never
        // starts.
        for (int k = 0; k < 600 && !(struck && !b->attacking); ++k) {
            // The update tests the frame the last render left.
            const std::size_t before = soldier->hits.size();
            const std::uint32_t shown = frameOf(*b);
            frame(*b);
            struck = struck || b->attacking;
            if (soldier->hits.size() > before) hitOn.push_back(shown);
        }
        EXPECT_TRUE(struck);
        // The finished strike must have moved cntAct off the approach.
        EXPECT_NE(b->cntAct, kGotoPlayer);
        if (!c.reached) {
            EXPECT_TRUE(hitOn.empty());
            continue;
        }
        ASSERT_FALSE(hitOn.empty());
        for (std::uint32_t f : hitOn) {
            // Every landed hit must come from clip frames 55 to 69 inclusive, and the expected hit
            // type equals the record's id of 1.
            EXPECT_GE(f, 55u);
            EXPECT_LE(f, 69u);
        }
        EXPECT_EQ(soldier->hits[0].damage, b->at);
        EXPECT_EQ(soldier->hits[0].type, 1);
        EXPECT_EQ(soldier->hits[0].direction, -1);
    }
}

TEST_F(Boss1Test, TheApproachEndsAfter180FramesAndAStrikeInTheAirWaitsForTheGround) {
    // With the soldier at 4900 the boss walks right (scaleX 1) and never gets within reach during
    // the 180 frames.
    soldier->x = 4900;
    auto b = boss(4500);
    b->gotoPlayer();
    // gotoPlayer counts as the first frame, so 179 more aiAction calls keep aiStep at 1, and the
    // 180th call moves it to 2.
    for (int k = 1; k < 180; ++k) b->aiAction();
    EXPECT_EQ(b->aiStep, 1);
    EXPECT_TRUE(b->moving);
    EXPECT_EQ(b->skin->scaleX(), 1);
    b->aiAction();
    EXPECT_EQ(b->aiStep, 2);

    // While jumping is set, aiStep 2 holds the strike back; the next call on the ground starts it.
    b->jumping = true;
    b->aiAction();
    EXPECT_FALSE(b->attacking);
    b->jumping = false;
    b->aiAction();
    EXPECT_TRUE(b->attacking);
}

TEST_F(Boss1Test, TheShotClipFiresOneAimedProjectileAtFrame93ThenEndsTheAction) {
    soldier->x = 4300;
    soldier->y = 300;
    auto b = boss(4500);
    b->cntAct = kShoot;
    b->shootPlayer();
    EXPECT_EQ(b->skin->scaleX(), -1);
    std::vector<std::uint32_t> firedOn;
    // Only render runs here, so the shot and the end of the action come from the clip alone.
    for (int k = 0; k < 100 && b->shooting; ++k) {
        const std::size_t before = objm.bossBlts.size();
        b->render();
        if (objm.bossBlts.size() > before) firedOn.push_back(frameOf(*b));
    }
    EXPECT_FALSE(b->shooting);
    EXPECT_NE(b->cntAct, kShoot);
    EXPECT_EQ(firedOn, std::vector<std::uint32_t>{93});
    const auto& shot = objm.bossBlts[0];
    // The muzzle sits 42 px left of and 3 px below the boss origin (4500, 365). The angle aims
    // from that origin at the soldier, atan2(-65, -200).
    EXPECT_EQ(shot.x, 4458);
    EXPECT_EQ(shot.y, 368);
    EXPECT_DOUBLE_EQ(shot.angle, std::atan2(300 - 365, 4300 - 4500));
    EXPECT_EQ(shot.made->at, enemytest::EnemyObjManager::kShotAttack + b->at);
}

TEST_F(Boss1Test, JumpingAwayEndsAtItsPointOrAfter120FramesAndRestoresItsSpeed) {
    checkJumpAway<game::Boss1>([this] { return boss(4500); }, kJumpAway, 1.4, 0);
}

TEST_F(Boss1Test, BeatenItPlaysItsDeathOnceThenWalksOffPastItsExitToWin) {
    // attacking and shooting are set first so the death can be seen clearing them.
    auto b = boss(4600);
    b->attacking = true;
    b->shooting = true;
    checkDeathUnderFire(*b, 29, 137);
    EXPECT_FALSE(b->attacking);
    EXPECT_FALSE(b->shooting);
    EXPECT_EQ(b->vx, 0);

    // The first loopAction after the death starts the walk to the right.
    b->loopAction();
    EXPECT_GT(b->vx, 0);
    checkWinOnlyPast(b, 4667);
}

TEST_F(Boss1Test, BeatenPastItsExitItWinsOnItsFirstWalkOffFrame) {
    // Made at 4700, it is already past the 4667 exit. The 1000 damage is far above the record's
    // 100 hp, and 30 render passes play out the death.
    auto b = boss(4700);
    b->hurt(1000, 1, 1);
    for (int pass = 0; pass < 30; ++pass) b->render();
    ASSERT_EQ(b->step, 1);
    b->loopAction();
    EXPECT_TRUE(DataManager::gameWin);
}

TEST_F(Boss1Test, ItsProjectileFliesThroughTheSoldierHurtingHimUntilItIsSpent) {
    auto shot = std::make_shared<game::Boss1Blt>();
    shot->baseInit(&objm);
    shot->bltInit(&objm._ps, game::CastData::ins().eblt.data(5));
    shot->setRect(0, 0, 17, 17);
    shot->setImg(worldtest::framesOf(3), world);
    shot->addToCtn(world);
    // Angle pi/2 sends the bullet straight down through the soldier. Its rotation is then checked
    // as 90 degrees.
    shot->resetBullet(4300, 350, std::acos(-1.0) / 2);
    objm._loopers.push_back(shot);
    objm._enmblt.push_back(shot);

    // Two frames give two hits, because the bullet is not used up by touching him.
    run(2);
    EXPECT_EQ(soldier->hits.size(), 2u);
    EXPECT_EQ(soldier->hits[0].damage, shot->at);
    EXPECT_EQ(soldier->hits[0].type, shot->id);
    EXPECT_EQ(soldier->hits[0].direction, 1);
    EXPECT_FALSE(shot->die);
    EXPECT_NEAR(shot->skin->rotation(), 90, 1e-5);
    EXPECT_EQ(shot->skin->y(), shot->y);

    // Once die is set, one frame must remove the bullet from both the looper and enemy-bullet
    // lists.
    shot->die = true;
    run(1);
    EXPECT_FALSE(listed(objm._loopers, shot.get()));
    EXPECT_TRUE(objm._enmblt.empty());
}

}  // namespace

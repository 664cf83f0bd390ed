/*
 * Checks the static enemies: the shooting bunker, the two barrels that push other bodies out of
 * their box, and the item crate. Each is made from one shared record with 40 hp, placed in the
 * fixture world and woken by a first loopAction. Barrels take part in the manager's push list as
 * well as the update list, and blockerAction moves each listed body in turn. The break and removal
 * tests step render and loopAction until the object leaves the update list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/inGame/inGameObjs/enimys/Bunker.h"
#include "game/inGame/inGameObjs/enimys/Drum.h"
#include "game/inGame/inGameObjs/enimys/Drum2.h"
#include "game/inGame/inGameObjs/enimys/EnemyWorld.h"
#include "game/inGame/inGameObjs/enimys/ItemBox.h"

namespace {

using game::BaseObject;
using game::Bunker;
using game::Drum;
using game::Drum2;
using game::ItemBox;

const char* const kRecord =
    "<data><id>16</id><hp>40</hp><at>15</at><df>0</df><coin>10</coin><spd>0</spd><hurtMc>105</hurtMc>"
    "<jpow>0</jpow></data>";

// The soldier stands at (400, 300); the screen shows (0, 0) to (800, 480).
class ObstacleTest : public enemytest::EnemyTest {
protected:
    // A bunker woken by its first update, its skin scaled by `scaleX`.
    std::shared_ptr<Bunker> bunkerAt(double x, double y, double scaleX = 1) {
        auto bunker = make<Bunker>(kRecord, x, y, 45, 37, 8, false);
        // Scaled before the first update, since that update already fires the first shot with the
        // current scale.
        bunker->skin->setScaleX(scaleX);
        bunker->loopAction();
        return bunker;
    }

    // A barrel at (400, 300) pushing the manager's bodies, woken.
    template <class Barrel>
    std::shared_ptr<Barrel> barrel(double hw = 21, double hh = 28, int frames = 10) {
        // The barrel gets the push list first, then the manager, box, image, display parent and
        // record, and is put in both the update and push lists, so it sees itself among the bodies
        // it pushes.
        auto drum = std::make_shared<Barrel>();
        drum->drumInit(&objm._beBlocker);
        drum->baseInit(&objm);
        drum->setRect(400, 300, hw, hh);
        drum->setImg(worldtest::framesOf(frames), world);
        drum->addToCtn(world);
        drum->enimyInit(&objm._ps, worldtest::record(kRecord));
        objm._loopers.push_back(drum);
        objm._beBlocker.push_back(drum);
        drum->loopAction();
        return drum;
    }

    // A 12 x 28 body at (x, y) moving at (vx, vy); pushed by barrels when `listed`.
    std::shared_ptr<BaseObject> body(double x, double y, double vx, double vy, bool pushed = true) {
        auto b = std::make_shared<BaseObject>();
        b->baseInit(&objm);
        b->setRect(x, y, 12, 28);
        b->vx = vx;
        b->vy = vy;
        if (pushed) objm._beBlocker.push_back(b);
        return b;
    }
};

TEST_F(ObstacleTest, ABunkerFiresEvery90FramesRightOnlyWhenItsSkinsScaleXIsExactlyOne) {
    struct Case {
        double scaleX;
        double shotX;
        double angle;
    };
    // The shot starts a half-width of 45 times scaleX from x 300: 345, 255, and 354 for 1.2, which
    // still fires left because only exactly 1 fires right. Frames 1 to 180 give the shots of
    // frames 1 and 91.
    for (const Case& c : {Case{1, 345, 0}, Case{-1, 255, 3.141594}, Case{1.2, 354, 3.141594}}) {
        SCOPED_TRACE(c.scaleX);
        objm.smallBlts.clear();
        auto bunker = bunkerAt(300, 200, c.scaleX);
        for (int frame = 2; frame <= 180; ++frame) bunker->loopAction();
        ASSERT_EQ(objm.smallBlts.size(), 2u);
        const auto& shot = objm.smallBlts[0];
        EXPECT_DOUBLE_EQ(shot.x, c.shotX);
        EXPECT_EQ(shot.y, 208);
        EXPECT_EQ(shot.angle, c.angle);
        EXPECT_EQ(shot.made->at, enemytest::EnemyObjManager::kShotAttack + bunker->at);
    }
}

TEST_F(ObstacleTest, ABunkerNeverMovesItsSkinNorLetsASoldierBelowLiftIt) {
    // Its box (half-height 37 at y 240) overlaps the soldier's, yet over five world steps neither
    // moves and the hand-set skin x is kept.
    auto bunker = bunkerAt(400, 240);
    bunker->skin->setX(123);
    for (int frame = 0; frame < 5; ++frame) {
        run(1);
        EXPECT_EQ(bunker->y, 240);
        EXPECT_EQ(bunker->vy, 0);
    }
    EXPECT_EQ(soldier->y, 300);
    EXPECT_EQ(bunker->skin->x(), 123);
}

TEST_F(ObstacleTest, ADestroyedBunkerReleasesASoldierAfter60FramesUnlessItLeftThe640By480AreaFirst) {
    struct Case {
        double x;
        bool kept;
    };
    // At x 600 the bunker stays in the update list after its blast; at x 686 it is removed at
    // once.
    for (const Case& c : {Case{600, true}, Case{686, false}}) {
        SCOPED_TRACE(c.x);
        world->setX(0);
        objm.effects.clear();
        objm.footmen.clear();
        objm.smallShakes.clear();
        auto bunker = bunkerAt(c.x, 200);
        bunker->hurt(1e6, 1, 1);
        bunker->loopAction();
        ASSERT_FALSE(objm.effects.empty());
        EXPECT_EQ(objm.effects[0].id, 8);
        EXPECT_EQ(listed(objm._loopers, bunker.get()), c.kept);
        if (!c.kept) continue;

        // By frame 60 it has shaken the screen five times, made six effects in all and released
        // one soldier at its own position, then drops its changer so no second soldier follows.
        for (int frame = 2; frame <= 60; ++frame) bunker->loopAction();
        EXPECT_TRUE(bunker->boomed);
        EXPECT_EQ(objm.effects.size(), 6u);
        EXPECT_EQ(objm.smallShakes.size(), 5u);
        ASSERT_EQ(objm.footmen.size(), 1u);
        EXPECT_EQ(objm.footmen[0].x, c.x);
        EXPECT_EQ(objm.footmen[0].y, 200);
        EXPECT_EQ(bunker->changer, nullptr);
        for (int frame = 0; frame < 60; ++frame) bunker->loopAction();
        EXPECT_EQ(objm.footmen.size(), 1u);

        // Scrolling the world 700 to the left takes the remains out of the area, and the next
        // update removes them.
        world->setX(-700);
        bunker->loopAction();
        EXPECT_FALSE(listed(objm._loopers, bunker.get()));
    }
}

TEST_F(ObstacleTest, ABarrelSetsBodiesFlushAgainstItsSidesStandsThemOnTopAndLeavesThoseBelow) {
    struct Case {
        const char* name;
        double x, y, vx, vy;
        double endX, endY, endVx, endVy;
        bool standing;
    };
    // The barrel's half-width is 21 and a body's is 12, so a body from either side stops at 400 ±
    // 33. A centred body goes left, a falling one stops at 244 = 300 - 28 - 28 standing, and one
    // below keeps its upward speed.
    const Case cases[] = {
        {"from the left", 370, 300, 3, 0, 367, 300, 0, 0, false},
        {"from the right", 430, 300, -3, 0, 433, 300, 0, 0, false},
        {"on its centre line", 400, 300, 0, 0, 367, 300, 0, 0, false},
        {"falling on it", 400, 240, 0, 5, 400, 244, 0, 0, true},
        {"below it", 400, 360, 0, -5, 400, 360, 0, -5, false},
        {"clear of it", 460, 300, 0, 0, 460, 300, 0, 0, false},
    };
    auto drum = barrel<Drum>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = body(c.x, c.y, c.vx, c.vy);
        drum->blockerAction();
        EXPECT_EQ(b->x, c.endX);
        EXPECT_EQ(b->y, c.endY);
        EXPECT_EQ(b->vx, c.endVx);
        EXPECT_EQ(b->vy, c.endVy);
        EXPECT_EQ(b->jumping, !c.standing);
        // Each case's body is taken back off the push list so only one body is tested at a time.
        objm._beBlocker.pop_back();
    }
    EXPECT_EQ(drum->x, 400);
    EXPECT_EQ(drum->y, 300);
}

TEST_F(ObstacleTest, ABarrelPushesNeitherItselfNorDeadBodiesNorBodiesOutsideItsListAndDeadPushesNothing) {
    auto drum = barrel<Drum>();
    // All three bodies overlap the barrel at x 380; only the dead body is listed but skipped, and
    // only the unlisted one is never seen.
    auto dead = body(380, 300, 0, 0);
    dead->die = true;
    auto enemy = body(380, 300, 0, 0, false);
    auto pushed = body(380, 300, 0, 0);
    drum->blockerAction();
    EXPECT_EQ(dead->x, 380);
    EXPECT_EQ(enemy->x, 380);
    EXPECT_EQ(pushed->x, 367);

    pushed->x = 380;
    drum->hurt(1e6, 1, 1);
    drum->blockerAction();
    EXPECT_EQ(pushed->x, 380);
}

TEST_F(ObstacleTest, ABarrelShowsItsDamageBelowHalfHealthBreaksMirroredByTheKillingHitAndGoesAtItsClipsEnd) {
    struct Case {
        bool second;
        std::uint32_t lastFrame;
    };
    for (const Case& c : {Case{false, 10}, Case{true, 8}}) {
        SCOPED_TRACE(c.lastFrame);
        std::shared_ptr<Drum> drum = c.second ? barrel<Drum2>(27, 26, 8) : barrel<Drum>();
        // With 40 hp, 20 damage leaves exactly half and keeps frame 1; another 0.5 drops below
        // half and shows frame 2.
        drum->hurt(20, 1, 1);
        EXPECT_EQ(frameOf(*drum), 1u);
        drum->hurt(0.5, 1, 1);
        EXPECT_EQ(frameOf(*drum), 2u);

        const std::size_t breaks = played("BoxBreakSnd");
        // The killing hit from direction -1 mirrors the skin and plays one break sound; a second
        // lethal hit changes neither.
        drum->hurt(1e6, 1, -1);
        EXPECT_EQ(drum->skin->scaleX(), -1);
        EXPECT_EQ(played("BoxBreakSnd"), breaks + 1);
        drum->hurt(1e6, 1, 1);
        EXPECT_EQ(drum->skin->scaleX(), -1);
        EXPECT_EQ(played("BoxBreakSnd"), breaks + 1);

        int passes = 0;
        while (listed(objm._loopers, drum.get()) && passes < 50) {
            drum->render();
            drum->loopAction();
            ++passes;
        }
        EXPECT_EQ(frameOf(*drum), c.lastFrame);
        // The clip runs from frame 2 to its last frame one step per pass, so removal comes after
        // the last frame minus 2 passes.
        EXPECT_EQ(passes, static_cast<int>(c.lastFrame) - 2);
    }
}

TEST_F(ObstacleTest, ABrokenCrateLeavesItsItemOnceAndGoesOnFrame15) {
    auto crate = make<ItemBox>(kRecord, 300, 200, 19, 14, 15);
    crate->itid = 3;
    crate->loopAction();
    crate->hurt(1e6, 1, 1);
    // Counted after the lethal hit, so the single break sound must come during the updates rather
    // than from hurt.
    const std::size_t breaks = played("BoxBreakSnd");
    int updates = 0;
    while (listed(objm._loopers, crate.get()) && updates < 50) {
        crate->loopAction();
        crate->render();
        ++updates;
    }
    ASSERT_EQ(objm.items.size(), 1u);
    EXPECT_EQ(objm.items[0].id, 3);
    EXPECT_EQ(objm.items[0].x, 300);
    EXPECT_EQ(objm.items[0].y, 200);
    EXPECT_EQ(played("BoxBreakSnd"), breaks + 1);
    EXPECT_EQ(frameOf(*crate), 15u);
    EXPECT_EQ(updates, 15);
}

}  // namespace

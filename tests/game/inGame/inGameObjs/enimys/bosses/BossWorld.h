#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/CastData.h"
#include "game/DataManager.h"
#include "game/inGame/inGameObjs/enimys/EnemyWorld.h"
#include "game/inGame/inGameObjs/enimys/bosses/BaseBoss.h"

// The checks of the boss scheme that every boss must pass.
namespace bosstest {

class BossTest : public enemytest::EnemyTest {
protected:
    // One update of the boss alone, and its render on every second one.
    void frame(game::BaseBoss& b) {
        b.loopAction();
        if (++frameCount % 2 == 0) b.render();
    }

    // A walker entering from where it was made: the fight starts on the
    // first frame that starts left of `entranceX`, and the action timer
    // waits until then.
    void checkWalkIn(game::BaseBoss& b, double entranceX) {
        for (int k = 0; k < 600 && b.step == 0; ++k) {
            const double before = b.x;
            run(1);
            EXPECT_EQ(b.step == 1, before < entranceX) << before;
            if (b.step == 0) {
                EXPECT_EQ(b.aiCtr.ct, 0);
            }
        }
        EXPECT_EQ(b.step, 1);
        EXPECT_LT(b.vx, 0);
    }

    // Starts the defence, entry `index` of the boss's actions: for its
    // `frames` frames every hit, a killing one too, changes nothing; then
    // another action is drawn and hits land again.
    template <class Boss>
    void checkDefenceIgnoresHits(Boss& b, std::int32_t index, int frames) {
        const double hp = b.hp;
        b.cntAct = index;
        b.actionFunc[static_cast<std::size_t>(index)]();
        for (int k = 1; k < frames; ++k) {
            b.aiAction();
            b.hurt(1e9, 6, 1);
        }
        EXPECT_TRUE(b.defending);
        EXPECT_EQ(b.hp, hp);
        EXPECT_FALSE(b.die);
        EXPECT_FALSE(b.saving);
        b.aiAction();
        EXPECT_FALSE(b.defending);
        EXPECT_NE(b.cntAct, index);
        b.hurt(b.df + 30, 1, 1);
        EXPECT_EQ(b.hp, hp - 30);
    }

    // The jump away, action `index` of bosses made by `make`: up, then a run
    // at `speed` toward a random x of the locked screen, facing it, that ends
    // there or after 120 frames with the speed of boss record `record` back.
    template <class Boss, class Make>
    void checkJumpAway(Make make, std::int32_t index, double speed, std::size_t record) {
        std::shared_ptr<Boss> b = make();
        b->cntAct = index;
        b->jumpAway();
        EXPECT_TRUE(b->jumping);
        EXPECT_EQ(b->vy, -8);
        EXPECT_GE(b->aiVal[0], objm.lvRect.left());
        EXPECT_LT(b->aiVal[0], objm.lvRect.right());
        EXPECT_EQ(b->spd, speed);

        b->aiVal[0] = b->x + 1000;
        for (int k = 1; k < 120; ++k) b->aiAction();
        EXPECT_EQ(b->cntAct, index);
        EXPECT_EQ(b->skin->scaleX(), 1);
        b->aiAction();
        EXPECT_NE(b->cntAct, index);
        EXPECT_EQ(b->spd, game::CastData::ins().boss.data(record)["spd"].number());
        EXPECT_EQ(b->aiCtr.ct, 0);

        std::shared_ptr<Boss> near = make();
        near->cntAct = index;
        near->jumpAway();
        near->aiVal[0] = near->x + 0.5;
        near->aiAction();
        EXPECT_NE(near->cntAct, index);
    }

    // Kills the boss, which cries once, and keeps hitting it through its
    // death clip: the clip plays once to `lastFrame` in `passes` render
    // passes, then step 1 follows, and no hit restarts it or cries again.
    void checkDeathUnderFire(game::BaseBoss& b, int passes, std::uint32_t lastFrame) {
        const std::size_t cries = played("BossDieSnd1");
        b.hurt(b.hp + b.df, 1, 1);
        EXPECT_TRUE(b.die);
        EXPECT_EQ(b.step, 0);
        b.hurt(1000, 6, 1);
        for (int pass = 1; pass < passes; ++pass) {
            b.loopAction();
            b.render();
            b.hurt(1000, 8, 1);
            ASSERT_EQ(b.step, 0) << pass;
        }
        b.loopAction();
        b.render();
        EXPECT_EQ(frameOf(b), lastFrame);
        EXPECT_EQ(b.step, 0);
        b.render();
        EXPECT_EQ(b.step, 1);
        b.hurt(1000, 8, 1);
        EXPECT_EQ(b.step, 1);
        EXPECT_EQ(played("BossDieSnd1"), cries + 1);
    }

    // A beaten boss in its walk-off: standing on its exit x it stays; past
    // it, the level is won and the boss leaves the world and the boss bar.
    void checkWinOnlyPast(const std::shared_ptr<game::BaseBoss>& b, double exitX) {
        objm.cntBoss = b;
        b->x = exitX;
        b->loopAction();
        EXPECT_FALSE(game::DataManager::gameWin);
        b->x = exitX + 0.5;
        b->loopAction();
        EXPECT_TRUE(game::DataManager::gameWin);
        EXPECT_FALSE(listed(objm._loopers, b.get()));
        EXPECT_EQ(objm.cntBoss, nullptr);
    }
};

}  // namespace bosstest

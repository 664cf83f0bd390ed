/*
 * Checks the base enemy's rules in the recording enemy world: the damage a hit does after defence,
 * the cause of death, the pay for a kill, waking when on screen, walking, jumping and flying to a
 * point, blocking the soldier, and the flicker and mark after a hit. Each enemy comes from the
 * fixture's make, so it sits in the manager's update and enemy lists with the soldier at (400,
 * 300) as its target. The tests read what it asked of the manager from the recorded coins, kills,
 * labels and effects.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "game/geom/Rect.h"
#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/inGame/inGameObjs/enimys/EnemyWorld.h"

namespace {

using game::Enimy;

// Makes dmgDire public, so the tests can set and read the direction of the last hit.
class OpenEnimy : public Enimy {
public:
    using Enimy::dmgDire;
};

// Health 60, defence 2, 5 coins, push 0.4, jump power 7.
const char* const kRecord =
    "<data><id>1</id><hp>60</hp><at>5</at><df>2</df><coin>5</coin><spd>0.4</spd><hurtMc>105</hurtMc>"
    "<jpow>7</jpow></data>";
// Health 1, no defence and 0 coins, for a kill that pays nothing.
const char* const kNoCoinRecord =
    "<data><id>1</id><hp>1</hp><at>5</at><df>0</df><coin>0</coin><spd>0.4</spd><hurtMc>105</hurtMc>"
    "<jpow>7</jpow></data>";

class EnimyTest : public enemytest::EnemyTest {
protected:
    // An enemy of half size 12 x 28 standing active at (300, 200).
    std::shared_ptr<OpenEnimy> standing(const char* record = kRecord) {
        // Set active and not jumping, so every test starts from an awake enemy on its feet.
        auto enemy = make<OpenEnimy>(record, 300, 200, 12, 28, 4);
        enemy->activated = true;
        enemy->jumping = false;
        return enemy;
    }
};

// With defence 2 and health 60: a hit of 10 does 8, leaving 52, and one of 2.5 does 0.5, leaving
// 59.5. Hits of 2 and 0 leave nothing past the defence and take 0.1 instead. Every hit sets saving
// and stores its direction.
TEST_F(EnimyTest, AHitTakesDamageLessDefenceOrATenthWhenThatIsNothing) {
    struct Case {
        double damage;
        double left;
    };
    const Case cases[] = {{10, 52}, {2.5, 59.5}, {2, 59.9}, {0, 59.9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        auto enemy = standing();
        enemy->hurt(c.damage, 1, -1);
        EXPECT_DOUBLE_EQ(enemy->hp, c.left);
        EXPECT_TRUE(enemy->saving);
        EXPECT_EQ(enemy->dmgDire, -1);
    }

    // Hits of 1 against defence 2 take 0.1 each, from 0.25 to 0.15 to 0.05, and only the third,
    // taking health below zero, kills.
    auto weak = standing();
    weak->hp = 0.25;
    weak->hurt(1, 1, 1);
    weak->hurt(1, 1, 1);
    EXPECT_FALSE(weak->die);
    weak->hurt(1, 1, 1);
    EXPECT_TRUE(weak->die);
}

// The killing hit's type is kept in htgNum: 3 burns, 5 shocks, 6 and 8 explode, and 7 and 1 mark
// none of the three.
TEST_F(EnimyTest, TheKillingHitsTypeGivesTheCauseOfDeath) {
    struct Case {
        std::int32_t type;
        bool burned;
        bool shocked;
        bool exploded;
    };
    const Case cases[] = {{3, true, false, false}, {5, false, true, false}, {6, false, false, true},
                          {8, false, false, true}, {7, false, false, false}, {1, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto enemy = standing();
        enemy->hurt(100, c.type, 1);
        EXPECT_TRUE(enemy->die);
        EXPECT_EQ(enemy->htgNum, c.type);
        EXPECT_EQ(enemy->burned, c.burned);
        EXPECT_EQ(enemy->shocked, c.shocked);
        EXPECT_EQ(enemy->exploded, c.exploded);
    }
}

// The kill pays the record's 5 coins and one kill, with a coin label 14 above the centre, at (300,
// 186).
TEST_F(EnimyTest, AKillPaysItsCoinsAndOneKillOnceAndOnlyWhenItIsWorthCoins) {
    auto enemy = standing();
    enemy->hurt(100, 1, 1);
    EXPECT_EQ(objm.coins, 5);
    EXPECT_EQ(objm.kills, 1);
    ASSERT_EQ(objm.labels.size(), 1u);
    EXPECT_EQ(objm.labels[0].x, 300);
    EXPECT_EQ(objm.labels[0].y, 186);
    EXPECT_EQ(objm.labels[0].amount, 5);

    // Once dead, a further hit changes nothing: not health, burned, saving, the hit direction, the
    // pay or the labels.
    const double hp = enemy->hp;
    enemy->saving = false;
    enemy->hurt(100, 3, -1);
    EXPECT_EQ(enemy->hp, hp);
    EXPECT_FALSE(enemy->burned);
    EXPECT_FALSE(enemy->saving);
    EXPECT_EQ(enemy->dmgDire, 1);
    EXPECT_EQ(objm.coins, 5);
    EXPECT_EQ(objm.kills, 1);
    EXPECT_EQ(objm.labels.size(), 1u);

    // A record worth 0 coins dies without any coins, a kill or a label.
    auto worthless = standing(kNoCoinRecord);
    worthless->hurt(100, 1, 1);
    EXPECT_TRUE(worthless->die);
    EXPECT_EQ(objm.coins, 5);
    EXPECT_EQ(objm.kills, 1);
    EXPECT_EQ(objm.labels.size(), 1u);
}

// The enemy wakes only when its box overlaps the screen by more than touching. At x -12 its right
// edge is 0 and it stays asleep, while at -11 it overlaps by one pixel. The other sides work the
// same way: 812 and 811 against 800, and y -28 and -27, 508 and 507, against 0 and 480.
TEST_F(EnimyTest, ItWakesWhenItsBoxFirstOverlapsTheScreenAndStaysAwake) {
    struct Case {
        double x;
        double y;
        bool wakes;
    };
    // The screen is (0, 0, 800, 480); the box's half sizes are 12 x 28.
    const Case cases[] = {{-12, 200, false}, {-11, 200, true}, {812, 200, false}, {811, 200, true},
                          {300, -28, false}, {300, -27, true}, {300, 508, false}, {300, 507, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x * 1000 + c.y);
        // No body, so nothing moves the box before the first update.
        auto enemy = make<Enimy>(kRecord, c.x, c.y, 12, 28, 1, false);
        enemy->loopAction();
        EXPECT_EQ(enemy->activated, c.wakes);
    }

    // Once awake, it stays awake after leaving the screen.
    auto enemy = make<Enimy>(kRecord, 300, 200, 12, 28, 1, false);
    enemy->loopAction();
    enemy->x = -500;
    enemy->loopAction();
    EXPECT_TRUE(enemy->activated);
}

// With the list empty, the first update leaves p null; the update after the soldier is listed
// finds him and clears moving.
TEST_F(EnimyTest, AnEnemyMadeBeforeTheSoldierFindsHimOnItsFirstUpdate) {
    objm._ps.clear();
    auto enemy = make<Enimy>(kRecord, 300, 200, 12, 28, 1);
    enemy->loopAction();
    EXPECT_EQ(enemy->p, nullptr);
    objm._ps.push_back(soldier);
    enemy->moving = true;
    enemy->loopAction();
    EXPECT_EQ(enemy->p, soldier);
    EXPECT_FALSE(enemy->moving);
}

// A walker at 300 heading for 900 moves right at its speed of 0.4 and faces right. It jumps, with
// vy equal to minus the jump power of 7, at the wall at x 335 to 345 whatever the soldier's
// height. At the edge of the short floor, from 280 to 320, it jumps only when the soldier's y of
// 100 is above its own 200.
TEST_F(EnimyTest, AWalkerJumpsAtAWallAndAtAGapOnlyWhenTheSoldierIsHigher) {
    struct Case {
        bool wall;
        bool ground;
        double soldierY;
        bool jumps;
    };
    const Case cases[] = {{true, true, 300, true},
                          {false, true, 100, false},
                          {false, false, 100, true},
                          {false, false, 300, false}};
    for (const Case& c : cases) {
        // The trace tags a case with wall, ground and soldier-higher as digits.
        SCOPED_TRACE(c.wall * 100 + c.ground * 10 + (c.soldierY < 200));
        objm._land.land1.clear();
        // Under its feet (y 228) only, or on to x 1000.
        objm._land.land1.emplace_back(c.ground ? 500 : 300, 250, c.ground ? 500 : 20, 22);
        if (c.wall) objm._land.land1.emplace_back(340, 150, 5, 100);
        soldier->y = c.soldierY;
        auto walker = standing();
        walker->gotoPoint(900, 200);
        walker->behavAction();
        EXPECT_TRUE(walker->busy);
        EXPECT_TRUE(walker->moving);
        EXPECT_DOUBLE_EQ(walker->vx, 0.4);
        EXPECT_EQ(walker->skin->scaleX(), 1);
        EXPECT_EQ(walker->jumping, c.jumps);
        EXPECT_EQ(walker->vy, c.jumps ? -7 : 0);
    }
}

// A point 0.9 away on x ends the walk at once, with no speed, even though the target y is 500
// above. Unlike a finished flight, it leaves behavAction set.
TEST_F(EnimyTest, AWalkWithinAPixelOfItsPointEndsWithoutAStepWhateverTheHeight) {
    auto walker = standing();
    walker->gotoPoint(300.9, -500);
    walker->behavAction();
    EXPECT_FALSE(walker->busy);
    EXPECT_FALSE(walker->moving);
    EXPECT_EQ(walker->vx, 0);
    EXPECT_TRUE(walker->behavAction);
}

// At speed 5 the path to a point 30 right and 40 down, 50 long, gives vx 3 and vy 4. From (326,
// 236), 4 short on each axis, it stops, frees itself and clears behavAction.
TEST_F(EnimyTest, AFlightGoesStraightAtItsSpeedAndStopsWithinOneStep) {
    auto flier = standing();
    flier->spd = 5;
    flier->flyToPoint(330, 240);
    flier->behavAction();
    EXPECT_DOUBLE_EQ(flier->vx, 3);
    EXPECT_DOUBLE_EQ(flier->vy, 4);

    flier->x = 326;
    flier->y = 236;
    flier->behavAction();
    EXPECT_EQ(flier->vx, 0);
    EXPECT_EQ(flier->vy, 0);
    EXPECT_FALSE(flier->busy);
    EXPECT_FALSE(flier->behavAction);
}

// The enemy's box runs from x 288 to 312 and from y 172 to 228. The soldier at 278, moving right,
// has his right edge at 290; he is stopped and put at 276, flush at 288. The soldier on top is
// bounced with vy -4 and neither body moves.
TEST_F(EnimyTest, ItsBodyStopsTheSoldierAtItsSideAndBouncesWhoeverIsOnTop) {
    auto enemy = standing();

    soldier->x = 278;
    soldier->y = 200;
    soldier->vx = 3;
    enemy->blockEnimy();
    EXPECT_EQ(soldier->vx, 0);
    EXPECT_EQ(soldier->x, 276);

    soldier->x = 302;
    soldier->y = 145;
    soldier->vx = 0;
    soldier->vy = 2;
    enemy->blockEnimy();
    EXPECT_EQ(soldier->vy, -4);
    EXPECT_EQ(soldier->y, 145);
    EXPECT_EQ(enemy->y, 200);

    // With the soldier below, it is the enemy that bounces, raised to 194 so that its bottom, at
    // 222, meets the top of his box.
    soldier->x = 300;
    soldier->y = 250;
    soldier->vy = 0;
    enemy->blockEnimy();
    EXPECT_EQ(enemy->vy, -4);
    EXPECT_EQ(enemy->y, 194);

    // A soldier clear to the side changes neither body.
    soldier->x = 400;
    enemy->vy = 0;
    enemy->blockEnimy();
    EXPECT_EQ(enemy->vy, 0);
    EXPECT_EQ(soldier->x, 400);
}

// The first hit starts a flicker whose passes all darken the skin; the hit on pass 5 does not
// restart it, so pass 15 still ends saving and puts the colours back. A pass after that leaves
// them alone.
TEST_F(EnimyTest, AHitFlickersFifteenPassesThatALaterHitDoesNotLengthen) {
    auto enemy = standing();
    enemy->hurt(10, 1, 1);
    for (int pass = 1; pass < 15; ++pass) {
        SCOPED_TRACE(pass);
        if (pass == 5) enemy->hurt(10, 1, 1);
        enemy->saveEftShow();
        ASSERT_TRUE(enemy->saving);
        const rt::ColorTransform& colour = enemy->skin->colorTransform();
        EXPECT_LT(colour.redMultiplier, 1);
        EXPECT_LT(colour.greenMultiplier, 1);
        EXPECT_LT(colour.blueMultiplier, 1);
    }
    enemy->saveEftShow();
    EXPECT_FALSE(enemy->saving);
    EXPECT_TRUE(enemy->skin->colorTransform().isIdentity());

    enemy->saveEftShow();
    EXPECT_TRUE(enemy->skin->colorTransform().isIdentity());
}

// The mark is the record's effect 105, at a random point inside the 24 x 56 box, mirrored to face
// the hit's direction of -1.
TEST_F(EnimyTest, TheHitMarkFallsInsideTheBoxUnlessItIsFlickering) {
    auto enemy = standing();
    enemy->dmgDire = -1;
    enemy->showHurtMc();
    ASSERT_EQ(objm.effects.size(), 1u);
    const auto& mark = objm.effects[0];
    EXPECT_EQ(mark.id, 105);
    EXPECT_GE(mark.x, 288);
    EXPECT_LT(mark.x, 312);
    EXPECT_GE(mark.y, 172);
    EXPECT_LT(mark.y, 228);
    EXPECT_EQ(mark.scaleX, -1);

    // No mark is asked for while the enemy is flickering.
    enemy->saving = true;
    enemy->showHurtMc();
    EXPECT_EQ(objm.effects.size(), 1u);
}

}  // namespace

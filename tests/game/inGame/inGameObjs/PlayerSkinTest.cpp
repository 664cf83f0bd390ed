/*
 * Checks how render draws the soldier's skin: the arm and head turning toward the aim cell (cax,
 * cay), the pose frame for each state, the legs stepping, the blinking while protected, the recoil
 * easing back and the death clip. Tests set fields on the fixture's soldier directly, call render,
 * and read the child clips by name. Some results also rest on state kept from earlier renders in
 * the same test, such as the head height held in the air.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/SoldierFixture.h"

namespace {

using soldiertest::partOf;
using soldiertest::SoldierTest;

// The aim straight up, a hair right of vertical.
constexpr double kUp = -89.427062;  // atan2(-100, 1) in degrees

struct TurnCase {
    std::string name;
    double skinScale;  // +1: the art as drawn, facing left
    double skscal;
    int cax;
    int cay;
    double arm;  // as the display list reads it back
    double head;
};

TEST_F(SoldierTest, TheArmTurnsToTheAimAndTheHeadFollowsWithin45Degrees) {
    // With the art unmirrored the arm points left, so ahead-left reads 0. Straight up adds 180 to
    // kUp, and mirroring negates kUp. The head follows the arm but is clamped to 45 degrees either
    // way.
    const std::vector<TurnCase> cases = {
        {"ahead facing left: 360 reads 0", 1, -1, 1, 1, 0, 0},
        {"ahead facing right", -1, 1, 1, 1, 0, 0},
        {"up, unmirrored", 1, -1, 1, 0, kUp + 180, 45},
        {"up, mirrored", -1, 1, 1, 0, -kUp, 45},
        {"up and left", 1, -1, 0, 0, 45, 45},
        {"down and left", 1, -1, 0, 2, -45, -45},
        {"down and right", -1, 1, 2, 2, -45, -45},
        {"crouched ahead, facing left", 1, -1, 1, 2, 0, 0},
        {"ahead right with the art unmirrored", 1, 1, 1, 1, 180, 45},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Skin scale and skscal are set separately; the last row shows they need not agree.
        soldier->skin->setScaleX(c.skinScale);
        soldier->skscal = c.skscal;
        soldier->cax = c.cax;
        soldier->cay = c.cay;
        soldier->render();
        EXPECT_NEAR(soldier->part("arm")->rotation(), c.arm, 1e-4);
        EXPECT_NEAR(soldier->part("head")->rotation(), c.head, 1e-4);
    }
}

struct PoseCase {
    std::string name;
    bool jumping;
    bool moving;
    bool downing;
    int frame;
    double headY;
};

TEST_F(SoldierTest, EachStateShowsItsPoseAndTheAirKeepsTheLastHeadHeight) {
    // Skin frames 1 to 5 are stand, run, air, crouch and crouch-walk. The head sits at -8.6
    // standing and -2.6 crouched; in the air it keeps the height from the row before, as the two
    // airborne rows with opposite downing show.
    const std::vector<PoseCase> cases = {
        {"standing", false, false, false, 1, -8.6}, {"running", false, true, false, 2, -8.6},
        {"crouching", false, false, true, 4, -2.6},  {"crouch-walking", false, true, true, 5, -2.6},
        {"in the air after a crouch", true, true, false, 3, -2.6},
        {"standing again", false, false, false, 1, -8.6},
        {"in the air after standing", true, false, true, 3, -8.6},
    };
    // The rows run in order on one soldier, so their order matters.
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.name);
        soldier->jumping = c.jumping;
        soldier->moving = c.moving;
        soldier->downing = c.downing;
        soldier->render();
        EXPECT_EQ(soldier->_mcImg->currentFrame(), c.frame);
        EXPECT_DOUBLE_EQ(soldier->part("head")->y(), c.headY);
    }
}

TEST_F(SoldierTest, LegsStepForwardOrBackwardWhileStillSlidingAgainstTheFacing) {
    soldier->jumping = false;
    soldier->moving = true;
    soldier->skin->setScaleX(-1);  // facing right
    soldier->vx = 1;
    // Facing right with vx at +1, the legs step forward to frame 2. Sliding against the facing,
    // they step back from frame 2 through 1, wrapping to the last frame over two renders. With vx
    // at 0 they go back to frame 1.
    soldier->render();
    const rt::MovieClipPtr legs = soldier->part("leg");
    EXPECT_EQ(legs->currentFrame(), 2);
    soldier->vx = -1;  // just turned right, still sliding left
    soldier->render();
    soldier->render();
    EXPECT_EQ(legs->currentFrame(), legs->totalFrames());
    soldier->vx = 0;
    soldier->render();
    EXPECT_EQ(legs->currentFrame(), 1);

    // While crouched, leg1 and leg2 stay in step, one frame per pass: three passes from 1 reach 4.
    soldier->downing = true;
    for (int pass = 0; pass < 3; ++pass) {
        soldier->render();
        EXPECT_EQ(soldier->part("leg2")->currentFrame(), soldier->part("leg1")->currentFrame());
    }
    EXPECT_EQ(soldier->part("leg1")->currentFrame(), 4);
}

TEST_F(SoldierTest, AHitProtectsHimFor30RenderPassesWhileTheSkinBlinks) {
    // The hit starts protection with its counter at 0. Passes 1 to 29 blink, with the skin shown
    // on odd passes, and pass 30 reaches tt and shows the skin.
    soldier->hurt(50, 3, 1);
    for (int pass = 1; pass < 30; ++pass) {
        soldier->render();
        ASSERT_TRUE(soldier->saving) << pass;
        EXPECT_EQ(soldier->skin->visible(), pass % 2 == 1) << pass;
    }
    soldier->render();
    EXPECT_FALSE(soldier->saving);
    EXPECT_TRUE(soldier->skin->visible());
}

TEST_F(SoldierTest, RecoilPushesTheArmBackAndRenderPassesEaseItHome) {
    const rt::MovieClipPtr arm = soldier->part("arm");
    const double rest = soldier->armx;
    // Each push adds 2. Each render then keeps 90 percent of the offset from rest, 4 then 3.6, and
    // 200 passes leave 4 × 0.9^200, well under 1e-6.
    soldier->shootbackpow();
    soldier->shootbackpow();
    EXPECT_DOUBLE_EQ(arm->x(), rest + 4);
    soldier->render();
    EXPECT_DOUBLE_EQ(arm->x(), rest + 4 * 0.9);
    for (int pass = 0; pass < 200; ++pass) soldier->render();
    EXPECT_NEAR(arm->x(), rest, 1e-6);
    EXPECT_NEAR(arm->y(), soldier->army, 1e-6);
}

// The level's loss animation calls once a frame; the soldier acts on every
// second call, counted on from his protection counter.
TEST_F(SoldierTest, TheDeathClipAdvancesOnEverySecondCallAndEndsOnItsLastFrame) {
    // A counter of 0 or 1 at death moves the first acting call to call 2 or call 1.
    for (int countAtDeath : {0, 1}) {
        SCOPED_TRACE(countAtDeath);
        soldiertest::SoldierWorld world;
        auto& dying = *world.soldier;
        // With gun 4 current, the gun in the die clip shows frame 5, the index plus one.
        world.objm.cntGun = world.objm._guns[4];
        dying.saveCtr.ct = countAtDeath;

        int calls = 0;
        int deathFrames = 0;
        bool ended = false;
        while (!ended && calls < 200) {
            ended = dying.playDieToEnd();
            ++calls;
            if (calls == 2 - countAtDeath) {
                EXPECT_EQ(dying._mcImg->currentFrame(), 6);
                EXPECT_EQ(partOf(*dying.part("die"), "gun")->currentFrame(), 5);
                deathFrames = dying.part("die")->totalFrames();
            } else if (calls < 2 - countAtDeath) {
                EXPECT_EQ(dying._mcImg->currentFrame(), 1);
            }
        }
        ASSERT_TRUE(ended);
        EXPECT_EQ(dying.part("die")->currentFrame(), deathFrames);
        // The calls made up to the death pose, 2 - countAtDeath, plus two per die frame.
        EXPECT_EQ(calls, 2 * deathFrames + 2 - countAtDeath);
    }
}

}  // namespace

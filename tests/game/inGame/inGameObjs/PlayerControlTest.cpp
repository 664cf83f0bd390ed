/*
 * Checks how the soldier turns held keys into running, jumping, crouching, aiming, gun changes,
 * shots and grenade throws. Each test holds or releases keys through the fixture's static hold and
 * release, advances with frame or run, and then reads the soldier's fields and the records that
 * the fixture's objm keeps of projectiles, gun changes and grenade requests. Table-driven tests
 * build a fresh SoldierWorld for each row, so the soldier's state from one row cannot carry into
 * the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/SoldierFixture.h"

namespace {

using soldiertest::SoldierTest;
using soldiertest::SoldierWorld;

// Key codes for the keys the soldier reads; each equals the ASCII code of its upper-case letter,
// or of the space.
constexpr std::uint32_t kA = 65;
constexpr std::uint32_t kD = 68;
constexpr std::uint32_t kW = 87;
constexpr std::uint32_t kS = 83;
constexpr std::uint32_t kK = 75;
constexpr std::uint32_t kJ = 74;
constexpr std::uint32_t kL = 76;
constexpr std::uint32_t kI = 73;
constexpr std::uint32_t kSpace = 32;

// One row of the running table: the keys held from the start, and the horizontal speed vx must
// reach after 80 frames.
struct SpeedCase {
    std::string name;
    std::vector<std::uint32_t> keys;
    double settled;
};

TEST(PlayerControlTest, OnFlatGroundRunningSettlesAt2Point4AndCrouchedAt0Point8) {
    // When A and D are both held, A wins (-2.4). When W and S are both held, S wins and crouches,
    // so with A the speed is -0.8.
    const std::vector<SpeedCase> cases = {
        {"right", {kD}, 2.4}, {"left", {kA}, -2.4}, {"crouched right", {kS, kD}, 0.8},
        {"A over D", {kA, kD}, -2.4}, {"crouched, S over W", {kW, kS, kA}, -0.8},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        SoldierWorld world;
        for (std::uint32_t key : c.keys) SoldierWorld::hold(key);
        // 80 frames is taken as long enough for vx to stop changing; the check allows only 1e-6.
        world.run(80);
        EXPECT_NEAR(world.soldier->vx, c.settled, 1e-6);
        EXPECT_FALSE(world.soldier->jumping);
    }
}

TEST_F(SoldierTest, AJumpRises120PixelsAndPeaksAfter25Frames) {
    // Six frames let him land first, and the assert confirms he stands before K is pressed.
    run(6);
    ASSERT_FALSE(soldier->jumping);
    const double start = soldier->y;
    // K is held for a single frame, so the jump is read only in that frame.
    hold(kK);
    frame();
    release(kK);
    int frames = 1;
    // Counts the frames in which he still rises (vy below zero, with 1e-9 of slack); the cap of
    // 100 ends the loop if vy never turns.
    while (soldier->vy < -1e-9 && frames < 100) {
        frame();
        ++frames;
    }
    // This matches a launch speed of -10 with 0.4 of gravity added before each move: the rises are
    // 9.6, 9.2, … down to 0, which is 25 frames summing to 120.
    EXPECT_EQ(frames, 25);
    EXPECT_NEAR(soldier->y, start - 120, 1e-9);
    frame();
    // One more frame must move him down, which shows the 25th frame was the peak.
    EXPECT_GT(soldier->y, start - 120) << "on the way down";
}

// K stays held for the whole jump. A second launch would set vy back to its rising value, so a vy
// that keeps growing shows none happened.
TEST_F(SoldierTest, AJumpNeedsGroundUnderHimInThePreviousFrame) {
    run(6);
    hold(kK);
    frame();
    const double rising = soldier->vy;
    for (int k = 0; k < 10; ++k) frame();
    EXPECT_GT(soldier->vy, rising) << "held K does not jump again in the air";
}

TEST_F(SoldierTest, ACrouchLowersTheBoxForOneFrameAndKeepsTheFeet) {
    run(6);
    const double feet = soldier->bottom();
    hold(kS);
    // readKey is called on its own, without a whole frame, so the box change can be seen before
    // any movement.
    soldier->readKey();
    EXPECT_TRUE(soldier->downing);
    // Crouching shrinks the half-height from 28 to 19 in both the box and preRect, while bottom()
    // stays where it was.
    EXPECT_EQ(soldier->hh, 19);
    EXPECT_EQ(soldier->preRect.hh, 19);
    EXPECT_DOUBLE_EQ(soldier->bottom(), feet);

    release(kS);
    soldier->readKey();
    EXPECT_FALSE(soldier->downing);
    EXPECT_EQ(soldier->hh, 28);
    EXPECT_EQ(soldier->preRect.hh, 28);
    EXPECT_DOUBLE_EQ(soldier->bottom(), feet);

    // In the air S only aims low.
    soldier->jumping = true;
    hold(kS);
    soldier->readKey();
    EXPECT_FALSE(soldier->downing);
    EXPECT_EQ(soldier->hh, 28);
    // cay 2 is the low aim row.
    EXPECT_EQ(soldier->cay, 2);
}

struct AimCase {
    std::string name;
    std::vector<std::uint32_t> before;  // held for one frame first, then released
    std::vector<std::uint32_t> keys;
    double dx;
    double dy;
};

// Seven directions and no straight-down shot; the angle is taken from his centre.
TEST(PlayerControlTest, EveryKeyCombinationAimsOneOfSevenWays) {
    // dx and dy give a direction whose atan2 the shot's angle must equal: 100,1 is ahead and a
    // hair low, 1,-100 is up and a hair right, and 10,10 is a diagonal. With no horizontal key he
    // aims the way he last moved.
    const std::vector<AimCase> cases = {
        {"nothing: ahead, right at the start", {}, {}, 100, 1},
        {"W: up", {}, {kW}, 1, -100},
        {"S: ahead, not down", {}, {kS}, 100, 1},
        {"A", {}, {kA}, -100, 1},
        {"D", {}, {kD}, 100, 1},
        {"W and A", {}, {kW, kA}, -10, -10},
        {"W and D", {}, {kW, kD}, 10, -10},
        {"S and A", {}, {kS, kA}, -10, 10},
        {"S and D", {}, {kS, kD}, 10, 10},
        {"S over W", {}, {kW, kS}, 100, 1},
        {"A over D", {}, {kA, kD}, -100, 1},
        {"all four: S and A", {}, {kW, kS, kA, kD}, -10, 10},
        {"nothing after moving left", {kA}, {}, -100, 1},
        {"S after moving left", {kA}, {kS}, -100, 1},
        {"W after moving left", {kA}, {kW}, 1, -100},
    };
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.name);
        SoldierWorld world;
        world.run(6);
        // The before keys are held for one frame to set his facing, then let go.
        for (std::uint32_t key : c.before) SoldierWorld::hold(key);
        world.frame();
        for (std::uint32_t key : c.before) SoldierWorld::release(key);
        for (std::uint32_t key : c.keys) SoldierWorld::hold(key);
        // J is pressed in the same frame as the aim keys, so the aim read in that frame decides
        // the angle.
        SoldierWorld::hold(kJ);
        world.frame();
        ASSERT_EQ(world.objm.projectiles.size(), 1U);
        EXPECT_NEAR(world.objm.projectiles[0].angle, std::atan2(c.dy, c.dx), 1e-12);
    }
}

TEST_F(SoldierTest, SpaceAndIChangeGunsOncePerPressAndSpaceGoesFirst) {
    hold(kSpace);
    hold(kI);
    frame();
    // When both are pressed in the same frame, only Space is acted on.
    EXPECT_EQ(objm.prevGuns, 1);
    EXPECT_EQ(objm.nextGuns, 0);
    frame();
    EXPECT_EQ(objm.prevGuns, 1);
    EXPECT_EQ(objm.nextGuns, 1) << "the I press waited a frame";
    // Holding both keys for five more frames changes nothing, because each press counts once.
    run(5);
    EXPECT_EQ(objm.prevGuns, 1);
    EXPECT_EQ(objm.nextGuns, 1);

    release(kI);
    hold(kI);
    frame();
    EXPECT_EQ(objm.nextGuns, 2);
}

TEST_F(SoldierTest, ReleasingFireReArmsTheGunSoTheNextPressFiresAtOnce) {
    // The pistol tries every 15 frames.
    hold(kJ);
    // The first try fires at once; the next try would come only after 15 frames.
    run(3);
    EXPECT_EQ(objm.projectiles.size(), 1U);
    release(kJ);
    // Two released frames are far short of 15, yet the re-press fires in the very next frame.
    run(2);
    hold(kJ);
    frame();
    EXPECT_EQ(objm.projectiles.size(), 2U);
}

// The muzzle is where the gun in his hands ends, whichever way the skin is
// mirrored and wherever the camera has moved the world.
TEST_F(SoldierTest, ShotsLeaveFromTheMuzzleInWorldCoordinates) {
    run(6);
    const rt::MovieClipPtr arm = soldier->part("arm");
    const rt::MovieClipPtr gun = soldiertest::partOf(*arm, "gun");
    const rt::MovieClipPtr hole = soldiertest::partOf(*gun, "hole");
    ASSERT_EQ(arm->rotation(), 0);
    // These are the muzzle's offset from the skin's origin, found by summing the arm, gun and hole
    // positions; the sum holds only while the arm is unrotated, as asserted.
    const double reach = arm->x() + gun->x() + hole->x();
    const double rise = arm->y() + gun->y() + hole->y();

    // From where the skin was last drawn.
    const auto shotFrom = [this](double x, double y) {
        objm.projectiles.clear();
        const double atX = soldier->skin->x();
        const double atY = soldier->skin->y();
        hold(kJ);
        frame();
        release(kJ);
        frame();
        ASSERT_EQ(objm.projectiles.size(), 1U);
        // The arm is turned by the game's degree factor, a hair off 180 / pi.
        EXPECT_NEAR(objm.projectiles[0].x, atX + x, 1e-5);
        EXPECT_NEAR(objm.projectiles[0].y, atY + y, 1e-5);
    };
    // Facing right the art is mirrored: the muzzle is ahead on his right.
    shotFrom(-reach, rise);
    // Moving the world clip must not change where shots appear relative to the skin.
    world->setX(-260);
    world->setY(35);
    shotFrom(-reach, rise);

    // One frame of A turns him left, and four more let the skin settle unmirrored, so the offset
    // is no longer negated.
    hold(kA);
    frame();
    release(kA);
    run(4);
    ASSERT_EQ(soldier->skin->scaleX(), 1);
    shotFrom(reach, rise);
}

TEST_F(SoldierTest, AGrenadeLeavesFromTheThrowingArmOnTheFifthRenderPass) {
    run(6);
    hold(kL);
    frame();
    release(kL);
    const rt::MovieClipPtr arm2 = soldier->part("arm2");
    EXPECT_TRUE(soldier->throwing);
    EXPECT_TRUE(arm2->visible());

    int renders = 0;
    int frames = 0;
    // Counts frames until the grenade appears, counting as render passes those where frameCount is
    // even; the cap of 30 ends the loop if no grenade ever appears.
    while (objm.projectiles.empty() && frames < 30) {
        frame();
        ++frames;
        renders += frameCount % 2 == 0;
    }
    EXPECT_EQ(renders, 5);
    EXPECT_EQ(frames, 9) << "L was read in a frame without a render pass";
    EXPECT_EQ(objm.grenadeRequests, std::vector<int>{1}) << "the cost of record 7 of the bullet table";
    ASSERT_EQ(objm.projectiles.size(), 1U);
    const soldiertest::Projectile& grenade = objm.projectiles[0];
    EXPECT_EQ(grenade.kind, "HandGrenade");
    // arm2's x is subtracted because the skin is mirrored while he faces right.
    EXPECT_NEAR(grenade.x, soldier->x - arm2->x(), 1e-9) << "the arm of a mirrored skin";
    EXPECT_NEAR(grenade.y, soldier->y + arm2->y(), 1e-9);
    // -1.047198 radians is -60 degrees, up and ahead to the right.
    EXPECT_DOUBLE_EQ(grenade.angle, -1.047198);

    // Plays arm2 from frame 6 to its last frame at two frames per clip frame; after that the throw
    // ends.
    run(2 * (arm2->totalFrames() - 6 + 1));
    EXPECT_FALSE(soldier->throwing);
    EXPECT_FALSE(arm2->visible());
    EXPECT_EQ(arm2->currentFrame(), 1);
}

TEST_F(SoldierTest, FacingLeftTheGrenadeFliesUpAndLeft) {
    hold(kA);
    frame();
    release(kA);
    hold(kL);
    // L stays held, and the 12 frames cover the 9 the throw needs.
    run(12);
    ASSERT_EQ(objm.projectiles.size(), 1U);
    // -2.094396 radians is -120 degrees, up and to the left.
    EXPECT_DOUBLE_EQ(objm.projectiles[0].angle, -2.094396);
}

TEST_F(SoldierTest, WithoutGrenadesTheThrowPlaysThroughEmptyHandedAndLIsIgnoredMeanwhile) {
    // With grenadesGiven false, the fixture's objm gives no grenade, so the throw plays out with
    // no projectile.
    objm.grenadesGiven = false;
    hold(kL);
    frame();
    release(kL);
    run(4);
    const rt::MovieClipPtr arm2 = soldier->part("arm2");
    const int reached = arm2->currentFrame();
    hold(kL);
    frame();
    // GE: the clip kept advancing from where it was rather than going back to its start.
    EXPECT_GE(arm2->currentFrame(), reached) << "a second L does not restart the throw";
    run(2 * arm2->totalFrames());
    // Only one request is recorded, so the L pressed mid-throw asked for nothing.
    EXPECT_EQ(objm.grenadeRequests, std::vector<int>{1});
    EXPECT_TRUE(objm.projectiles.empty());
    EXPECT_FALSE(soldier->throwing);
    EXPECT_FALSE(arm2->visible());
}

}  // namespace

/*
 * Checks BaseGun apart from any world: how gunInit reads a record, how gunAction counts down the
 * cool-down that follows reloading, and the defaults of the base shot and of Pistol's ammunition.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fixtures/WorldFixture.h"
#include "game/inGame/inGameObjs/guns/BaseGun.h"
#include "game/inGame/inGameObjs/guns/Pistol.h"
#include "runtime/core/Trace.h"

namespace {

using game::BaseGun;

TEST(BaseGunTest, GunInitTakesTheRecordWithItsSecondsAsWholeFrames) {
    game::ObjManager manager;
    BaseGun gun;
    // Shoot and reload are in seconds and become whole frames at 60 a second: 0.0625 * 60 = 3.75,
    // cut to 3, and 0.75 * 60 = 45. The last argument, false, leaves the gun not able.
    gun.gunInit(&manager,
                worldtest::record("<data><id>4</id><name>shotgun</name><at>6</at><blt>40</blt><useBlt>2</useBlt>"
                                  "<shoot>0.0625</shoot><reload>0.75</reload></data>"),
                false);
    EXPECT_EQ(gun.objm, &manager);
    EXPECT_FALSE(gun.able);
    EXPECT_EQ(gun.id, 4);
    EXPECT_EQ(gun.name, "shotgun");
    EXPECT_EQ(gun.at, 6);
    EXPECT_EQ(gun.tblt, 40);
    // cblt starts full, at the record's blt.
    EXPECT_EQ(gun.cblt, 40);
    EXPECT_EQ(gun.useBlt, 2);
    EXPECT_EQ(gun.sctr.tt, 3);  // 3.75 frames
    EXPECT_TRUE(gun.sctr.countToTime());  // one frame short of firing
    EXPECT_EQ(gun.rctr.tt, 45);
    EXPECT_EQ(gun.rctr.ct, 0);
    EXPECT_FALSE(gun.reloading);
}

TEST(BaseGunTest, ACoolDownEndsAfterItsFramesAndAFullLoadRefills) {
    BaseGun gun;
    // A three-frame cool-down that is not running: gunAction moves rctr only while reloading is
    // set.
    gun.rctr = game::Counter(3, 0);
    gun.gunAction();
    EXPECT_EQ(gun.rctr.ct, 0);  // not cooling down: the timer rests

    gun.reloading = true;
    gun.gunAction();
    gun.gunAction();
    EXPECT_TRUE(gun.reloading);
    // The third gunAction ends a cool-down of tt 3.
    gun.gunAction();
    EXPECT_FALSE(gun.reloading);

    gun.cblt = 0;
    gun.reloadToFull();
    EXPECT_EQ(gun.cblt, gun.tblt);
}

TEST(BaseGunTest, TheBaseFiresNothingAndThePistolNeverRunsOut) {
    std::vector<std::string> lines;
    // The trace sink is swapped to capture output and then put back, so later tests keep the sink
    // they had before.
    auto previous = rt::Trace::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
    BaseGun gun;
    gun.shootAction({1, 2, 0});
    rt::Trace::setSink(previous);
    EXPECT_EQ(lines, std::vector<std::string>{"baseShoot!"});

    game::Pistol pistol;
    pistol.cblt = 0;
    // The pistol reports a round used even at zero, and it neither spends one nor starts
    // reloading.
    EXPECT_TRUE(pistol.useOneBlt());
    EXPECT_EQ(pistol.cblt, 0);
    EXPECT_FALSE(pistol.reloading);
}

}  // namespace

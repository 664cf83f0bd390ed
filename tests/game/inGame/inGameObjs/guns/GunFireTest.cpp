/*
 * Fires the shipped guns through a recording manager and checks their timing, ammunition,
 * projectiles, muzzle flashes and sounds. Armoury sets a gun as current with chosen try and
 * cool-down lengths. play() then acts out the update pass frame by frame, logging the frames that
 * made projectiles as shots and those that played NoBulletSnd as clicks. Each case builds a fresh
 * Armoury, so the play log and the records start empty.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/SoldierFixture.h"
#include "game/geom/AngleFactors.h"
#include "game/inGame/inGameObjs/guns/BaseGun.h"
#include "game/inGame/inGameObjs/guns/FlameThrower.h"
#include "game/inGame/inGameObjs/guns/ShotGun.h"
#include "runtime/core/Random.h"

namespace {

using game::BaseGun;
using game::Counter;
using game::kDegreesPerRadian;
using game::kRadiansPerDegree;
using soldiertest::played;

// The seven guns of a level run, every one owned, made from the shipped gun
// table by a manager that records what they make.
class Armoury {
public:
    Armoury() {
        rt::SoundLibrary::loadShipped();
        rt::Mixer::shared()->clearPlayLog();
        game::DataManager::gunAble.fill(true);
        // init builds the seven guns into _guns in id order, so gun id sits at index id - 1.
        objm.init(world, nullptr, nullptr, nullptr);
    }

    // Makes gun `id` current, with s frames between tries and r of cool-down.
    BaseGun& gun(int id, int s, int r) {
        BaseGun& chosen = *objm._guns[static_cast<std::size_t>(id - 1)];
        objm.cntGun = objm._guns[static_cast<std::size_t>(id - 1)];
        // sctr starts one short of its length, so the first try, on frame 0, fires; rctr starts
        // idle.
        chosen.sctr = Counter(s, s - 1);
        chosen.rctr = Counter(r, 0);
        return chosen;
    }

    struct Rhythm {
        std::vector<int> shots;
        std::vector<int> clicks;
    };

    // Frame by frame as the update pass does it: the cool-down ticks, then
    // the soldier tries a shot while the key is held or re-arms the gun.
    Rhythm play(BaseGun& firing, const std::vector<bool>& held) {
        Rhythm rhythm;
        for (int frame = 0; frame < static_cast<int>(held.size()); ++frame) {
            firing.gunAction();
            // A released key resets the shot counter, so the next press tries at once instead of
            // waiting out the interval.
            if (!held[static_cast<std::size_t>(frame)]) {
                firing.resetShoot();
                continue;
            }
            const std::size_t made = objm.projectiles.size();
            const std::size_t clicks = played("NoBulletSnd");
            firing.shootAction({100, 200, 0});
            if (objm.projectiles.size() > made) rhythm.shots.push_back(frame);
            if (played("NoBulletSnd") > clicks) rhythm.clicks.push_back(frame);
        }
        return rhythm;
    }

    worldtest::ScopedGameState state;
    rt::MovieClipPtr world = std::make_shared<rt::MovieClip>();
    soldiertest::ArmsRecorder objm;
};

struct RhythmCase {
    int s;
    int r;
    std::size_t frames;
    std::vector<int> shots;
    std::vector<int> clicks;
};

TEST(GunFireTest, HoldingFireShootsEveryIntervalThatFindsTheCoolDownOver) {
    const std::vector<RhythmCase> cases = {
        {10, 25, 70, {0, 30, 60}, {10, 20, 40, 50}},
        {10, 5, 70, {0, 10, 20, 30, 40, 50, 60}, {}},
        {3, 4, 24, {0, 6, 12, 18}, {3, 9, 15, 21}},
        {1, 1, 6, {0, 1, 2, 3, 4, 5}, {}},
    };
    for (const RhythmCase& c : cases) {
        SCOPED_TRACE("s " + std::to_string(c.s) + ", r " + std::to_string(c.r));
        Armoury armoury;
        BaseGun& smg = armoury.gun(2, c.s, c.r);
        const Armoury::Rhythm rhythm = armoury.play(smg, std::vector<bool>(c.frames, true));
        EXPECT_EQ(rhythm.shots, c.shots);
        EXPECT_EQ(rhythm.clicks, c.clicks);
    }
}

TEST(GunFireTest, PressingAgainDuringTheCoolDownClicksAtOnceAndFiresOnTheIntervalAfterIt) {
    Armoury armoury;
    BaseGun& smg = armoury.gun(2, 10, 25);
    std::vector<bool> held(40, true);
    // Released on frames 1 to 4 and pressed again on 5, the gun tries at once. The cool-down from
    // frame 0 runs to 25, so 5 and 15 click and 25 fires; the cool-down from 25 then runs to 50,
    // so 35 clicks.
    for (int frame = 1; frame < 5; ++frame) held[static_cast<std::size_t>(frame)] = false;
    const Armoury::Rhythm rhythm = armoury.play(smg, held);
    EXPECT_EQ(rhythm.shots, (std::vector<int>{0, 25}));
    EXPECT_EQ(rhythm.clicks, (std::vector<int>{5, 15, 35}));
}

TEST(GunFireTest, TheLastShotLeavesWithThePistolCurrentAndTheEmptyGunStillCoolsDown) {
    Armoury armoury;
    soldiertest::ArmsRecorder& objm = armoury.objm;
    BaseGun& laser = armoury.gun(6, 1, 3);
    laser.cblt = 1;
    // Firing the last round switches the current gun to the pistol before the projectile is made,
    // and starts the laser's cool-down.
    laser.shootAction({100, 200, 0});

    ASSERT_EQ(objm.projectiles.size(), 1U);
    EXPECT_EQ(objm.projectiles[0].kind, "LazerBullet");
    EXPECT_EQ(objm.projectiles[0].gunId, 1) << "made after the switch: the pistol's attack bonus";
    EXPECT_EQ(objm.gunsSet, std::vector<int>{1});
    EXPECT_EQ(objm.recoils, 1);
    EXPECT_EQ(laser.cblt, 0);
    EXPECT_TRUE(laser.reloading);

    // Running the empty laser afterward only clicks: the cool-down ends, but it does not refill
    // the gun and no recoil follows.
    const Armoury::Rhythm later = armoury.play(laser, std::vector<bool>(6, true));
    EXPECT_TRUE(later.shots.empty());
    EXPECT_EQ(later.clicks.size(), 6U);
    EXPECT_EQ(objm.recoils, 1);
    EXPECT_EQ(laser.cblt, 0);
}

TEST(GunFireTest, ThePistolNeverRunsOutCoolsDownOrRecoils) {
    Armoury armoury;
    soldiertest::ArmsRecorder& objm = armoury.objm;
    // Even a cool-down of 50 makes no gap: with zero rounds the pistol still fires on every
    // two-frame try.
    BaseGun& pistol = armoury.gun(1, 2, 50);
    pistol.cblt = 0;
    const Armoury::Rhythm rhythm = armoury.play(pistol, std::vector<bool>(9, true));
    EXPECT_EQ(rhythm.shots, (std::vector<int>{0, 2, 4, 6, 8}));
    EXPECT_TRUE(rhythm.clicks.empty());
    EXPECT_EQ(objm.recoils, 0);
    EXPECT_FALSE(pistol.reloading);
    EXPECT_TRUE(objm.gunsSet.empty());
}

TEST(GunFireTest, TheFlameThrowerRunsDrySilently) {
    Armoury armoury;
    BaseGun& flame = armoury.gun(3, 1, 3);
    flame.cblt = 2;
    const Armoury::Rhythm rhythm = armoury.play(flame, std::vector<bool>(12, true));
    // Two rounds give shots on frames 0 and 3. The frames between them and every try after the gun
    // is empty make no NoBulletSnd.
    EXPECT_EQ(rhythm.shots, (std::vector<int>{0, 3}));
    EXPECT_TRUE(rhythm.clicks.empty());
}

TEST(GunFireTest, TheFlameSoundPlaysAtTheFirstFlameAndThenEvery162nd) {
    Armoury armoury;
    soldiertest::ArmsRecorder& objm = armoury.objm;
    auto& flame = static_cast<game::FlameThrower&>(armoury.gun(3, 1, 1));
    flame.cblt = 1000;
    std::vector<std::size_t> soundedAt;
    // The flame sound is counted by shots, not by presses: it plays on shot 1 and then every 162
    // shots, at 163 and 325, at volume 1.2.
    for (std::size_t shot = 1; shot <= 330; ++shot) {
        const std::size_t before = played("FireGunSnd");
        flame.gunAction();
        flame.shootAction({0, 0, 0});
        if (shot == 100) flame.resetShoot();  // a release changes nothing
        if (played("FireGunSnd") > before) soundedAt.push_back(shot);
    }
    EXPECT_EQ(objm.projectiles.size(), 330U);
    EXPECT_EQ(soundedAt, (std::vector<std::size_t>{1, 163, 325}));
    EXPECT_EQ(rt::Mixer::shared()->playLog().back().volume, 1.2);
}

struct GunCase {
    int id;
    std::string projectile;
    std::size_t count;
    // Each flash is checked to sit at the muzzle, unscaled, played once, and turned to the aim in
    // degrees.
    int muzzleFlash;  // 0: none
    std::string sound;
    double volume;
};

TEST(GunFireTest, EachGunMakesItsProjectilesFlashAndSound) {
    const std::vector<GunCase> cases = {
        {1, "Bullet1", 1, 1, "FireSnd3", 0.5},      {2, "Bullet2", 1, 2, "FireSnd1", 0.3},
        {3, "Bullet3", 1, 0, "FireGunSnd", 1.2},    {4, "Bullet1", 7, 3, "ShotGunSnd", 0.5},
        {5, "RocketBullet", 1, 2, "FireSnd2", 0.5}, {6, "LazerBullet", 1, 0, "LazerSnd", 1},
        {7, "BoomBullet", 1, 3, "FireShellSnd", 0.5},
    };
    for (const GunCase& c : cases) {
        SCOPED_TRACE("gun " + std::to_string(c.id));
        Armoury armoury;
        soldiertest::ArmsRecorder& objm = armoury.objm;
        objm.cntGun = objm._guns[static_cast<std::size_t>(c.id - 1)];
        EXPECT_EQ(objm.cntGun->id, c.id);
        objm.cntGun->shootAction({100, 200, 0.5});

        ASSERT_EQ(objm.projectiles.size(), c.count);
        for (const soldiertest::Projectile& made : objm.projectiles) EXPECT_EQ(made.kind, c.projectile);
        if (c.muzzleFlash == 0) {
            EXPECT_TRUE(objm.effects.empty());
        } else {
            ASSERT_EQ(objm.effects.size(), 1U);
            const auto& flash = objm.effects[0];
            EXPECT_EQ(flash.id, c.muzzleFlash);
            EXPECT_EQ(flash.x, 100);
            EXPECT_EQ(flash.y, 200);
            EXPECT_DOUBLE_EQ(flash.rotation, 0.5 * kDegreesPerRadian);
            EXPECT_EQ(flash.times, 1);
            EXPECT_EQ(flash.scaleX, 1);
            EXPECT_EQ(flash.scaleY, 1);
        }
        ASSERT_FALSE(rt::Mixer::shared()->playLog().empty());
        EXPECT_EQ(rt::Mixer::shared()->playLog().back().sound, c.sound);
        EXPECT_EQ(rt::Mixer::shared()->playLog().back().volume, c.volume);
        // Every gun but the pistol, id 1, recoils once per shot.
        EXPECT_EQ(objm.recoils, c.id == 1 ? 0 : 1);
    }
}

TEST(GunFireTest, TheShotgunSpreadsSevenPelletsFifteenDegreesApartFromTheLowestUp) {
    Armoury armoury;
    soldiertest::ArmsRecorder& objm = armoury.objm;
    auto& shotgun = static_cast<game::ShotGun&>(armoury.gun(4, 1, 1));
    // The aim is atan2(1, 100), about 0.6 degrees. The seven pellets go at aim - 45 + 15k degrees
    // for k from 0 to 6, so -44.4 up to 45.6, all from the muzzle point.
    shotgun.shootAction({50, 60, std::atan2(1.0, 100.0)});
    const std::vector<double> expectedDegrees = {-44.4, -29.4, -14.4, 0.6, 15.6, 30.6, 45.6};
    ASSERT_EQ(objm.projectiles.size(), expectedDegrees.size());
    for (std::size_t k = 0; k < expectedDegrees.size(); ++k) {
        EXPECT_NEAR(objm.projectiles[k].angle * kDegreesPerRadian, expectedDegrees[k], 0.03);
        EXPECT_EQ(objm.projectiles[k].x, 50);
        EXPECT_EQ(objm.projectiles[k].y, 60);
    }

    // Whatever the aim, always seven.
    for (double angle = -3.2; angle < 3.2; angle += 0.001) {
        objm.projectiles.clear();
        shotgun.shoot(0, 0, angle);
        ASSERT_EQ(objm.projectiles.size(), 7U) << "aim " << angle;
        EXPECT_NEAR(objm.projectiles.back().angle - objm.projectiles.front().angle, 90 * kRadiansPerDegree, 1e-12);
    }
}

TEST(GunFireTest, TheMachineGunJittersItsRoundFromFourDrawsInOrder) {
    Armoury armoury;
    soldiertest::ArmsRecorder& objm = armoury.objm;
    BaseGun& machineGun = armoury.gun(5, 1, 1);
    machineGun.cblt = 1000;
    // Seeding 7 and drawing four values, then seeding 7 again, makes the shot use those same four
    // draws. They are used in order for the x jitter, the y jitter, a positive angle jitter up to
    // 10 degrees, and a negative one up to 5.
    rt::Random::instance().seed(7);
    std::vector<double> u(4);
    for (double& draw : u) draw = rt::mathRandom();
    rt::Random::instance().seed(7);
    machineGun.shootAction({100, 200, 0.3});

    ASSERT_EQ(objm.projectiles.size(), 1U);
    const soldiertest::Projectile& round = objm.projectiles[0];
    EXPECT_DOUBLE_EQ(round.x, 100 + u[0] * 10 - 5);
    EXPECT_DOUBLE_EQ(round.y, 200 + u[1] * 10 - 5);
    EXPECT_DOUBLE_EQ(round.angle, 0.3 + u[2] * 10 * kRadiansPerDegree - u[3] * 5 * kRadiansPerDegree);
    ASSERT_EQ(objm.effects.size(), 1U);
    EXPECT_EQ(objm.effects[0].x, 100) << "the flash is not jittered";
    EXPECT_DOUBLE_EQ(objm.effects[0].rotation, 0.3 * kDegreesPerRadian);

    // 500 more frames must make over 250 rounds, and every round must stay within 5 pixels of the
    // muzzle and within -5 to +10 degrees of the aim.
    for (int shot = 0; shot < 500; ++shot) {
        machineGun.gunAction();
        machineGun.shootAction({100, 200, 0.3});
    }
    ASSERT_GT(objm.projectiles.size(), 250U);
    for (const soldiertest::Projectile& made : objm.projectiles) {
        EXPECT_LE(std::fabs(made.x - 100), 5);
        EXPECT_LE(std::fabs(made.y - 200), 5);
        EXPECT_GE((made.angle - 0.3) * kDegreesPerRadian, -5.001);
        EXPECT_LE((made.angle - 0.3) * kDegreesPerRadian, 10.001);
    }
}

}  // namespace

/*
 * The trigger tests run on the LevelTest fixture. Each one places the soldier at chosen x values
 * and advances frames. It then reads taken(), which returns the journal entries recorded since its
 * previous call. From those entries the tests show that a trigger fires only when the soldier is
 * strictly past its point. They also show that it fires before the frame's update and only once,
 * even when the soldier walks back and forth. The tests cover the boss levels, the goal levels 6
 * to 8, level 9's first-frame boss, level 3's arena and the music changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures/LevelFixture.h"
#include "game/SndAsset.h"
#include "runtime/media/Mixer.h"

// Each level's own trigger, tested at the start of every frame on the
// soldier's x, strictly; the boss fights and the arena start once.
namespace {

using game::DataManager;
using leveltest::LevelTest;
using Strings = std::vector<std::string>;

struct BossTrigger {
    int level;
    double x;
    const char* boss;
};

// Each boss entry gives where the boss appears, which lies ahead of its trigger point.
const std::vector<BossTrigger> kBossTriggers = {
    {1, 4400, "boss1 4636,180"}, {2, 7964, "boss2 8295,163"}, {4, 3513, "boss3 3779,939"}, {5, 4910, "boss4 5257,181"}};

// The frame's trigger step runs before its update pass.
TEST_F(LevelTest, ABossFightStartsOncePastItsPointBeforeTheUpdateAndLocksTheScreenOnce) {
    for (const BossTrigger& t : kBossTriggers) {
        SCOPED_TRACE("level " + std::to_string(t.level));
        start(t.level);
        for (double x : {t.x - 1, t.x}) {
            world().soldier().x = x;
            frames(1);
        }
        // At the point itself and just before it only the usual update and render happen.
        EXPECT_EQ(taken(), (Strings{"update", "update", "render"})) << "at the point itself nothing happens";
        world().soldier().x = t.x + 0.5;
        frames(1);
        // Half a unit past the point is enough: the boss and the screen lock are recorded before
        // the update.
        EXPECT_EQ(taken(), (Strings{t.boss, "lock", "update"}));
        for (double x : {t.x - 300, t.x + 1, t.x + 400}) {
            world().soldier().x = x;
            frames(1);
        }
        // Walking back behind the point and past it again makes no second boss or lock.
        EXPECT_EQ(taken(), (Strings{"update", "render", "update", "update", "render"}));
        stop();
    }
}

TEST_F(LevelTest, GoalLevelsAreWonPastTheirPointAfterTheFramesUpdate) {
    for (const auto& [level, goal] : std::vector<std::pair<int, double>>{{6, 3391}, {7, 1702}, {8, 2840}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        start(level);
        world().soldier().x = goal;
        frames(1);
        // Standing exactly on the goal does not win.
        EXPECT_FALSE(DataManager::gameWin);
        world().soldier().x = goal + 1;
        frames(1);
        EXPECT_TRUE(DataManager::gameWin);
        // The win adds no entries of its own; the check runs after the update, so it follows it.
        EXPECT_EQ(taken(), (Strings{"update", "update", "render"}));
        stop();
    }
}

TEST_F(LevelTest, Level9MakesItsBossOnTheFirstFrameOnlyAndLocksNothing) {
    start(9);
    frames(3);
    // The boss is made on the first frame, ahead of its update, and no lock follows.
    EXPECT_EQ(taken(), (Strings{"boss5 850,317", "update", "update", "render", "update"}));
}

class Level3ArenaTest : public LevelTest {
protected:
    game::Level3& level = start<game::Level3>(3);

    // at() throws when the index is past the list; removing a dead heavy shifts later ones down.
    void killHeavy(std::size_t i) { level.bosses.at(i)->die = true; }
};

TEST_F(Level3ArenaTest, PastItsPointTheArenaClosesAndThreeHeavySoldiersDropIn) {
    world().soldier().x = 6360;
    frames(1);
    EXPECT_FALSE(level.hasboss);
    world().soldier().x = 6361;
    frames(1);
    // The three heavies drop 14 apart at y 25 before the second frame's update.
    EXPECT_EQ(taken(), (Strings{"update", "Bfm 6704,25", "Bfm 6718,25", "Bfm 6732,25", "update", "render"}));
    // The level rectangle narrows to the 800-wide arena.
    EXPECT_EQ(level.objm->lvRect, rt::Rectangle(6030, 5, 800, 480));
    EXPECT_EQ(level.bosses.size(), 3u);
    world().soldier().x = 6000;
    frames(1);
    world().soldier().x = 6400;
    frames(1);
    // Leaving and re-entering the arena does not drop the heavies again.
    EXPECT_EQ(std::count(leveltest::journal.begin(), leveltest::journal.end(), "Bfm 6704,25"), 0);
}

// The frame that takes the last heavy soldier out of the list counts as the first of the 120.
TEST_F(Level3ArenaTest, TheLevelIsWon120FramesAfterTheLastHeavySoldierFalls) {
    world().soldier().x = 6500;
    frames(1);
    killHeavy(0);
    killHeavy(2);
    frames(200);
    EXPECT_EQ(level.bosses.size(), 1u);
    EXPECT_FALSE(DataManager::gameWin) << "no count while one still stands";
    // The win counter stays at 0 while one heavy is still in the list.
    EXPECT_EQ(level.winctr.ct, 0);

    // After the removals, index 0 is the last heavy standing.
    killHeavy(0);
    frames(119);
    EXPECT_TRUE(level.bosses.empty());
    // 119 frames after the kill are not enough; the 120th wins.
    EXPECT_FALSE(DataManager::gameWin);
    frames(1);
    EXPECT_TRUE(DataManager::gameWin);
}

// The music comes from the shipped sounds, so the registry must hold them.
class LevelMusicTest : public LevelTest {
protected:
    void SetUp() override {
        // Skips the tests when the registry has no LvBgm1.
        if (!game::SndAsset::ins().snd("LvBgm1"))
            GTEST_SKIP() << "this process made the sound registry before the sounds were loaded";
    }
    // Keeps only plays whose name contains "Bgm", then clears the log so each call sees only newer
    // plays.
    static Strings musicPlayed() {
        Strings names;
        for (const auto& play : rt::Mixer::shared()->playLog())
            if (play.sound.find("Bgm") != std::string::npos) names.push_back(play.sound);
        rt::Mixer::shared()->clearPlayLog();
        return names;
    }
};

TEST_F(LevelMusicTest, EachLevelStartsItsMusicAndABossFightSwitchesOnceToTheBossMusic) {
    const std::vector<std::pair<int, const char*>> music = {{1, "LvBgm1"}, {3, "LvBgm1"}, {6, "LvBgm4"},
                                                            {9, "BossBgm2"}};
    for (const auto& [level, track] : music) {
        game::SoundEngine::ins().stopAll();
        // Drains the music played before this level starts.
        musicPlayed();
        start(level);
        frames(2);
        EXPECT_EQ(musicPlayed(), Strings{track}) << "level " << level;
        stop();
    }
    game::SoundEngine::ins().stopAll();
    start(5);
    // The level's own music has started by now, so only later plays are counted.
    musicPlayed();
    // Crossing 4910, stepping back and crossing again switches to the boss music once.
    for (double x : {4911.0, 4800.0, 4950.0}) {
        world().soldier().x = x;
        frames(1);
    }
    EXPECT_EQ(musicPlayed(), Strings{"BossBgm1"});
}

}  // namespace

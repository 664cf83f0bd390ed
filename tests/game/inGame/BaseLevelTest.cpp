/*
 * Each test sets the static DataManager flags and counters, starts a level through the LevelTest
 * fixture, and advances frames. It then compares leveltest::journal, the record of what the world
 * and screens did, with an exact list of entries. Set-up is checked on small layouts made in place
 * by ScopedClasses, where the layout class is named Body followed by the level number. After a run
 * ends, the saves are read back with readCurrentData once the field in question has been zeroed.
 * That way the expected value can only come from what was saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/LevelFixture.h"
#include "fixtures/ScopedClasses.h"
#include "game/SceneName.h"
#include "runtime/platform/Input.h"

// The level run: set-up, the frame, the end test, the end animations,
// teardown and the developer key, over a recording world.
namespace {

using game::DataManager;
using game::GameManager;
using leveltest::LevelTest;
using Strings = std::vector<std::string>;

// The scenes map can keep a ctrlPad entry whose value is empty, so the control screen counts as
// open only when the entry exists and is non-null.
bool controlScreenOpen() {
    auto it = GameManager::scenes.find(game::SceneName::ctrlPad);
    return it != GameManager::scenes.end() && it->second;
}

// A world counts as on screen while the game container holds its body; a destroyed or abandoned
// level must be gone from it.
bool shown(const rt::MovieClipPtr& world) { return GameManager::ctn->contains(world.get()); }

TEST_F(LevelTest, SetUpTurnsTheMarkersTopFirstIntoTheWorldUnderTheControlScreen) {
    // Both end flags are set and key 68 is held beforehand to show that createLevel clears them.
    DataManager::lvNum = 2;
    DataManager::gameLose = DataManager::runningReturn = true;
    game::KeyState::ins().keydown(game::KeyInfo(68, 0));
    GameManager::createLevel();

    // Each marker is turned into an object from the top of the layout downwards, so the x values
    // fall from 600 to 100, and finalInit is recorded only after every marker is made.
    EXPECT_EQ(leveltest::journal, (Strings{"Bkr facing left 600,363", "Itb itid 3 500,384", "Lr 400,440",
                                           "Fm 300,370", "Plr 100,372", "finalInit"}));
    const auto& level = *GameManager::level;
    EXPECT_EQ(level.objm->lvRect, rt::Rectangle(0, 0, 9000, 480));
    // Every marker clip is taken out of the layout; the one non-clip child that stays is checked
    // on the next line.
    ASSERT_EQ(level.lvdata->numChildren(), 1) << "only the shape stays in the layout";
    EXPECT_FALSE(std::dynamic_pointer_cast<rt::MovieClip>(level.lvdata->getChildAt<rt::DisplayObject>(0)));
    EXPECT_FALSE(DataManager::gameLose || DataManager::runningReturn);
    EXPECT_FALSE(game::KeyState::ins().isDown(68));

    ASSERT_TRUE(controlScreenOpen());
    EXPECT_EQ(level._ctrlPad, GameManager::scenes[game::SceneName::ctrlPad]->body);
    EXPECT_EQ(level.objm->_ctrlPad, level._ctrlPad);
    // Index 0 is the bottom of the container and the last index is the top, so the control pad
    // covers the world.
    EXPECT_EQ(GameManager::ctn->getChildAt(0), level.body) << "the world lies beneath every screen";
    EXPECT_EQ(GameManager::ctn->getChildAt(GameManager::ctn->numChildren() - 1), level._ctrlPad);
    EXPECT_EQ(runtime.stage()->focus(), runtime.stage());
}

// One marker of each class, bottom to top in the order the classes are tested.
TEST_F(LevelTest, EveryMarkerClassMakesItsOwnKindAndEveryClipLeavesTheLayout) {
    const std::vector<std::string> kinds = {"Plr", "Lr",  "Lr2", "Fm",  "Trr", "Rkm", "Sdm", "Stm", "Mtm", "Frm", "Bfm",
                                            "Smr", "Frb", "Etk", "Arp", "Bkr", "Drm", "Drm2", "Itb", "Rbs", "Nal"};
    // The corner marker br is declared first, and every other class follows it from the kinds
    // list.
    std::string symbols = R"(<symbol class="br"/>)", places;
    Strings expected;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        symbols += "<symbol class=\"" + kinds[i] + "\"/>";
        // Markers are spread 10 apart, so the first is at x 10 and the twenty-first, Nal, at x
        // 210; with no y attribute each reports y 0.
        const std::string x = std::to_string(10 * (i + 1));
        places += "<place symbol=\"" + kinds[i] + "\" x=\"" + x + "\"/>";
        // Bkr with nothing to turn it reports facing right, unlike the left-facing one of level 2,
        // and Itb with no id reports an empty id after "itid ".
        const std::string made = kinds[i] == "Bkr" ? "Bkr facing right" : kinds[i] == "Itb" ? "Itb itid " : kinds[i];
        // Later places lie higher in the layout and are made first, so each entry goes to the
        // front and the list starts with "Nal 210,0".
        expected.insert(expected.begin(), made + " " + x + ",0");
    }
    std::vector<std::string> names = kinds;
    names.push_back("br");
    names.push_back("Body8");
    fixtures::ScopedClasses layout(
        symbols + "<symbol class=\"Body8\"><frame>" + places + R"(<place symbol="br" name="br"/></frame></symbol>)",
        names);
    // Level 8 selects the layout class Body8 built above.
    DataManager::lvNum = 8;
    GameManager::createLevel();
    expected.push_back("finalInit");
    EXPECT_EQ(leveltest::journal, expected);
    // No shape was placed here, so after the markers leave nothing is left in the layout.
    EXPECT_EQ(GameManager::level->lvdata->numChildren(), 0);
}

TEST_F(LevelTest, AFaultyLayoutStopsTheSetUpWithItsNameAndLeavesNothingBehind) {
    struct Case {
        const char* layout;
        const char* message;
    };
    // The cases cover a missing layout class, a layout without the br corner marker, and one with
    // a corner but no Plr marker; each error names the level or the layout.
    const std::vector<Case> cases = {
        {"", "level 4: no layout class Body4"},
        {R"(<symbol class="Body4"><frame><place symbol="Plr"/></frame></symbol>)",
         "layout Body4 has no corner marker \"br\""},
        {R"(<symbol class="Body4"><frame><place symbol="br" name="br" x="800" y="480"/></frame></symbol>)",
         "layout Body4 has no player marker Plr"},
    };
    for (const Case& c : cases) {
        const std::string markers = R"(<symbol class="Plr"/><symbol class="br"/>)";
        fixtures::ScopedClasses layout(markers + c.layout, {"Body4", "Plr", "br"});
        DataManager::lvNum = 4;
        try {
            GameManager::createLevel();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // A failed set-up must put nothing in the game container.
        EXPECT_EQ(GameManager::ctn->numChildren(), 0) << c.message;
        // Resets the level state so the next case starts from nothing.
        GameManager::distoryLevel();
    }
}

TEST_F(LevelTest, EveryFrameUpdatesAndEverySecondFrameRendersStartingWithTheSecond) {
    start(6);
    frames(5);
    // Five frames give five updates, with a render after the second and the fourth, each render
    // following that frame's update.
    EXPECT_EQ(leveltest::journal, (Strings{"update", "update", "render", "update", "update", "render", "update"}));
}

TEST_F(LevelTest, AWinAndALossInOneFrameEndInAWinThatRaisesPassNumAndSaves) {
    DataManager::passNum = 1;
    start(3);
    DataManager::gameWin = DataManager::gameLose = true;
    frames(1);
    // Level 3 won from passNum 1 raises passNum to the level number, 3, and the win takes
    // precedence over the loss set in the same frame.
    EXPECT_EQ(DataManager::passNum, 3);
    EXPECT_FALSE(controlScreenOpen());
    DataManager::passNum = 0;
    DataManager::readCurrentData();
    EXPECT_EQ(DataManager::passNum, 3) << "saved";

    frames(4);
    // Only the win path appears: no death step runs although gameLose was set.
    EXPECT_EQ(leveltest::journal, (Strings{"update", "win step", "WinPad over the level"}));
}

TEST_F(LevelTest, AWinBelowThePassedLevelsKeepsPassNumAndStillSaves) {
    DataManager::passNum = 5;
    start(3);
    DataManager::coinNum = 77;
    DataManager::gameWin = true;
    frames(1);
    DataManager::coinNum = 0;
    DataManager::readCurrentData();
    // Winning level 3 with passNum at 5 leaves it at 5, while the coins of 77 are still written to
    // the save.
    EXPECT_EQ(DataManager::passNum, 5);
    EXPECT_EQ(DataManager::coinNum, 77);
}

// The fade goes on with the run's render counter, one step every second frame.
TEST_F(LevelTest, TheWinFadeStepsOnEverySecondFrameThenTheWinScreenOpensOverTheKeptLevel) {
    // Sets the length of the win fade to three steps.
    leveltest::winSteps = 3;
    const auto& level = start(2);
    frames(1);
    DataManager::gameWin = true;
    frames(1);
    leveltest::journal.clear();
    // The win frame's own entries were cleared. Of the next six frames (the run's 3rd to 8th),
    // each even one takes a step, and the win screen opens after the third step.
    frames(6);
    EXPECT_EQ(leveltest::journal, (Strings{"win step", "win step", "win step", "WinPad over the level"}));
    EXPECT_TRUE(shown(level.body));
    // The level is kept beneath the win screen rather than destroyed.
    EXPECT_TRUE(GameManager::level);
}

TEST_F(LevelTest, WinningTheLastLevelDestroysItBeforeTheFinalScreenOpens) {
    const auto world = start(9).body;
    DataManager::gameWin = true;
    frames(3);
    // The boss5 entry comes from level 9's first frame; the world is destroyed before the final
    // screen opens, which finds no level.
    EXPECT_EQ(leveltest::journal, (Strings{"boss5 850,317", "update", "win step", "world distory",
                                           "FinalPad with no level"}));
    EXPECT_FALSE(shown(world));
    frames(2);
    EXPECT_EQ(leveltest::journal.size(), 5u) << "nothing of the destroyed level runs again";
}

TEST_F(LevelTest, ALossSavesAndPlaysTheDeathOnEveryFrameThenTheLoseScreenOpens) {
    // Unlike the fade, the death animation steps on every frame, so three steps take three of the
    // five frames.
    leveltest::dieSteps = 3;
    start(4);
    DataManager::killNum = 12;
    DataManager::gameLose = true;
    frames(5);
    EXPECT_EQ(leveltest::journal,
              (Strings{"update", "death step", "death step", "death step", "LosePad over the level"}));
    EXPECT_FALSE(controlScreenOpen());
    DataManager::killNum = 0;
    DataManager::readCurrentData();
    EXPECT_EQ(DataManager::killNum, 12) << "the kills of a lost run are kept";
}

TEST_F(LevelTest, ARestartRebuildsTheLevelFromAFreshLayoutWithTheSavedCoins) {
    DataManager::coinNum = 100;
    // Coins of 100 are saved before the run; the 150 set during the run must be discarded by the
    // restart.
    DataManager::saveCurrentData();
    start(5);
    const auto abandoned = GameManager::level;
    const auto abandonedWorld = abandoned->body;
    DataManager::coinNum = 150;
    DataManager::gameLose = false;
    DataManager::runningRestart = true;
    frames(1);

    EXPECT_NE(GameManager::level, abandoned);
    EXPECT_EQ(DataManager::coinNum, 100);
    EXPECT_FALSE(DataManager::runningRestart);
    // The old world is destroyed first, then the layout is built again with the same markers as a
    // first start.
    EXPECT_EQ(leveltest::journal, (Strings{"update", "world distory", "Bkr facing left 600,363", "Itb itid 3 500,384",
                                           "Lr 400,440", "Fm 300,370", "Plr 100,372", "finalInit"}));
    EXPECT_FALSE(shown(abandonedWorld));
    EXPECT_EQ(GameManager::ctn->getChildAt(0), GameManager::level->body);
    EXPECT_TRUE(controlScreenOpen());
    // The abandoned level loses its object manager during teardown.
    EXPECT_EQ(abandoned->objm, nullptr);

    leveltest::journal.clear();
    frames(2);
    // The render counter restarts with the new run, so the render comes on its second frame.
    EXPECT_EQ(leveltest::journal, (Strings{"update", "update", "render"})) << "the new run counts from 0";
}

TEST_F(LevelTest, AReturnOpensLevelSelectAtOnceAndLeavesNoLevel) {
    const auto world = start(7).body;
    DataManager::coinNum = 40;
    DataManager::runningReturn = true;
    frames(1);
    // Returning skips any end animation and opens level select in the same frame.
    EXPECT_EQ(leveltest::journal, (Strings{"update", "world distory", "GameSelect with no level"}));
    EXPECT_FALSE(shown(world));
    EXPECT_FALSE(GameManager::level);
    EXPECT_FALSE(controlScreenOpen());
    EXPECT_EQ(DataManager::coinNum, 0) << "the run's coins are dropped";
    frames(2);
    EXPECT_EQ(leveltest::journal.size(), 3u);
}

TEST_F(LevelTest, ShiftOHealsAndEveryKeyReachesTheKeyTable) {
    struct Case {
        std::uint32_t key;
        bool shift;
        bool heals;
    };
    start(6);
    // Only key 79 with Shift heals: the same key without Shift and another key with Shift do not.
    for (const Case& c : {Case{79, true, true}, Case{79, false, false}, Case{80, true, false}}) {
        runtime.inject(rt::Input::key(rt::Input::Kind::KeyDown, c.key, 0, c.shift));
        frames(1);
        // Every key reaches the key table whether or not it heals.
        EXPECT_TRUE(game::KeyState::ins().isDown(c.key)) << c.key;
        runtime.inject(rt::Input::key(rt::Input::Kind::KeyUp, c.key, 0, c.shift));
        frames(1);
        EXPECT_FALSE(game::KeyState::ins().isDown(c.key)) << c.key;
        const auto cheats = std::count(leveltest::journal.begin(), leveltest::journal.end(), "cheat");
        EXPECT_EQ(cheats, c.heals ? 1 : 0) << c.key << (c.shift ? " with Shift" : "");
        leveltest::journal.clear();
    }
}

TEST_F(LevelTest, DuringAnEndAnimationKeysAndTheWorldStandStill) {
    // A long fade keeps the win animation running for the whole test.
    leveltest::winSteps = 100;
    start(1);
    DataManager::gameWin = true;
    frames(1);
    leveltest::journal.clear();
    runtime.inject(rt::Input::key(rt::Input::Kind::KeyDown, 79, 0, true));
    runtime.inject(rt::Input::key(rt::Input::Kind::KeyDown, 68));
    frames(4);
    EXPECT_FALSE(game::KeyState::ins().isDown(68));
    // The injected keys are not recorded, and four frames give only the two fade steps that fall
    // on every second frame.
    EXPECT_EQ(leveltest::journal, (Strings{"win step", "win step"})) << "no update, render or cheat";
}

}  // namespace

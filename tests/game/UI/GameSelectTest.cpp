/*
 * Tests the level select screen through the shared ScreenTest fixture. The fixture opens scenes,
 * finds, clicks and taps parts by name, sends keys, and keeps a log of transitions, level starts
 * and ad calls. Level buttons are unlocked from DataManager::passNum. Levels start from a button
 * or from a developer bar that Shift+P shows and hides. Each way out has its own ad calls and puts
 * back the frame rate, and the skin shows the frame of the edition.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "fixtures/AppTestAccess.h"
#include "fixtures/ScopedClasses.h"
#include "runtime/display/TextField.h"
#include "runtime/system/Keyboard.h"

namespace {

using game::DataManager;
using game::GameManager;
using game::SceneName;
using screens::Lines;
using screens::log;
using screens::ScreenTest;

class GameSelectTest : public ScreenTest {
protected:
    rt::MovieClipPtr open() { return ScreenTest::open(SceneName::gameSelect); }
    // Level n is the clip "__id" followed by 15 + n, so level 1 is __id16_ and level 9 is __id24_.
    rt::MovieClipPtr levelButton(int n) { return find<rt::MovieClip>("__id" + std::to_string(15 + n) + "_"); }
    static bool isOpen() { return ScreenTest::isOpen(SceneName::gameSelect); }
    void typeInDeveloperBar(const std::string& text) {
        // Shift+P shows the bar. The text is then set directly rather than typed, and the log is
        // cleared so only the bar's own effects are recorded.
        key(80, true);
        find<rt::TextField>("tf")->setText(text);
        log.clear();
    }
    // Presses and releases the key of each character, typing it, in one tick.
    void typeKeys(const std::string& text, bool shift = false) {
        for (unsigned char c : text) {
            // The key code is the upper-case character: '8' stays 56 and 'p' gives 80.
            const auto code = static_cast<std::uint32_t>(std::toupper(c));
            runtime->inject(rt::Input::key(rt::Input::Kind::KeyDown, code, c, shift));
            runtime->inject(rt::Input::key(rt::Input::Kind::KeyUp, code, c, shift));
        }
        // A single tick follows all the injected events, so every character is handled within the
        // same frame.
        runtime->tick();
    }
};

TEST_F(GameSelectTest, LevelsUpToOnePastTheHighestPassedAreOpen) {
    struct Case {
        int passNum;
        std::set<int> open;
    };
    // Levels 1 to passNum + 1 open, capped at 9. passNum 3 opens 1 to 4, and passNums 8 and 9 both
    // open all nine.
    for (const Case& c : {Case{0, {1}}, Case{3, {1, 2, 3, 4}}, Case{8, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                          Case{9, {1, 2, 3, 4, 5, 6, 7, 8, 9}}}) {
        SCOPED_TRACE("passNum " + std::to_string(c.passNum));
        DataManager::passNum = c.passNum;
        open();
        for (int n = 1; n <= 9; ++n) {
            auto button = levelButton(n);
            ASSERT_TRUE(button);
            const bool unlocked = c.open.count(n) > 0;
            EXPECT_EQ(button->buttonMode(), unlocked) << "level " << n;
            // An unlocked button has alpha 0 and a locked one alpha 1.
            EXPECT_EQ(button->alpha(), unlocked ? 0 : 1) << "level " << n;
            EXPECT_FALSE(button->mouseChildren()) << "level " << n << ": a click inside must reach the button";
        }
        GameManager::distoryScene(SceneName::gameSelect);
    }
}

TEST_F(GameSelectTest, AnOpenLevelStartsThroughTheTransitionALockedOneOnlyHidesTheBanner) {
    DataManager::passNum = 2;
    open();
    // With passNum 2, only levels 1 to 3 are open, so level 9 (__id24_) is locked. Clicking it
    // only hides the banner and starts nothing.
    click("__id24_");
    EXPECT_EQ(log, Lines{"ad hideBanner"});
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(DataManager::lvNum, 0);

    log.clear();
    bool openAtHide = true;
    game::App::dispatcher()->addEventListener(game::AppEvent::AD_RECEVIE, this, "hide",
                                              [&](game::AppEvent&) { openAtHide = isOpen(); });
    // __id18_ is level 3. The listener records whether the screen was still open when the banner
    // was hidden.
    click("__id18_");
    game::App::dispatcher()->removeEventListener(game::AppEvent::AD_RECEVIE, this, "hide");
    EXPECT_EQ(DataManager::lvNum, 3);
    EXPECT_EQ(log, (Lines{"transition to level", "ad hideBanner"}));
    EXPECT_FALSE(openAtHide) << "the banner is hidden after the screen has gone";
    runtime->tick();
    // The level itself starts only on the next tick, which then caches the interstitial ad.
    EXPECT_EQ(log, (Lines{"transition to level", "ad hideBanner", "level 3 init", "ad cacheInserAd"}));
}

// A child of sbs that is no level button with a level number stays locked.
TEST_F(GameSelectTest, AButtonWithoutALevelNumberActsAsLocked) {
    fixtures::ScopedClasses skin(R"(
      <symbol class="Lock"><frame stop="true"><rect x="0" y="0" width="10" height="10" fill="#FFFFFF"/></frame></symbol>
      <symbol class="Tolvadine_fla.sbs_171"><frame stop="true">
        <place symbol="Lock" name="noNum"/>
        <place symbol="Lock" name="zero"><prop name="num" value="0"/></place>
        <place symbol="Lock" name="ten"><prop name="num" value="10"/></place>
        <place symbol="Lock" name="letters"><prop name="num" value="abc"/></place>
        <place symbol="Lock" name="one"><prop name="num" value="1"/></place>
      </frame></symbol>
      <symbol class="SelectSkin"><frame stop="true"><place symbol="Tolvadine_fla.sbs_171" name="sbs"/></frame></symbol>)",
                                 {"Lock", "Tolvadine_fla.sbs_171", "SelectSkin"});
    // passNum 9 unlocks every valid number, so only a missing, zero, out-of-range or non-numeric
    // num keeps a child locked.
    DataManager::passNum = 9;
    open();
    EXPECT_TRUE(find<rt::MovieClip>("one")->buttonMode());
    for (const char* name : {"noNum", "zero", "ten", "letters"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(find<rt::MovieClip>(name)->buttonMode());
        log.clear();
        click(name);
        EXPECT_EQ(log, Lines{"ad hideBanner"});
        EXPECT_TRUE(isOpen());
    }
    key(80, true);
    click("one");
    EXPECT_EQ(DataManager::lvNum, 1);
}

TEST_F(GameSelectTest, TheDeveloperBarStartsAnyLevelByItsNumberAndIgnoresTheRest) {
    struct Typed {
        const char* text;
        int level;  // 0: nothing happens
    };
    // The text is cut to a whole number: "4.7" starts level 4. Anything outside 1 to 9, and empty
    // or non-numeric text, does nothing. The jump also ignores passNum, which stays 1.
    for (const Typed& t : {Typed{"9", 9}, Typed{"4.7", 4}, Typed{"0", 0}, Typed{"-3", 0}, Typed{"10", 0},
                           Typed{"", 0}, Typed{"abc", 0}}) {
        SCOPED_TRACE(std::string("\"") + t.text + "\"");
        DataManager::passNum = 1;
        DataManager::lvNum = 0;
        open();
        typeInDeveloperBar(t.text);
        click("cheatBtn");
        EXPECT_EQ(DataManager::lvNum, t.level);
        EXPECT_EQ(DataManager::passNum, 1);
        EXPECT_EQ(log, t.level ? Lines{"transition to level"} : Lines{}) << "the developer jump keeps the banner";
        EXPECT_EQ(isOpen(), t.level == 0);
        // If a level started, it is created on the next tick, so the tick must come before the
        // level is destroyed.
        if (isOpen()) GameManager::distoryScene(SceneName::gameSelect);
        runtime->tick();
        if (GameManager::level) GameManager::distoryLevel();
    }
}

TEST_F(GameSelectTest, DigitsTypedIntoThePressedFieldOfTheDeveloperBarStartTheirLevel) {
    DataManager::passNum = 1;
    open();
    key(80, true);
    auto field = find<rt::TextField>("tf");
    // Before the field is tapped, the key goes to the stage, so the field stays empty.
    typeKeys("5");
    EXPECT_EQ(field->text(), "") << "the stage has the keys until the field is pressed";

    tap("tf");
    EXPECT_EQ(runtime->stage()->focus(), field);
    typeKeys("82");
    EXPECT_EQ(field->text(), "82");
    key(rt::Keyboard::BACKSPACE);
    EXPECT_EQ(field->text(), "8");

    log.clear();
    // Level 8 starts although passNum is 1, since the bar does not check unlocks.
    tap("cheatBtn");
    EXPECT_EQ(DataManager::lvNum, 8);
    EXPECT_EQ(log, Lines{"transition to level"});
    runtime->tick();
    if (GameManager::level) GameManager::distoryLevel();
}

TEST_F(GameSelectTest, KeysTypedIntoTheFieldStillReachTheScreensShortcut) {
    open();
    // The bar is shown here, so the hidden bar afterwards proves that Shift+P also reached the
    // stage's shortcut while the field received "P".
    key(80, true);
    tap("tf");
    auto bar = find("cheatBar");
    typeKeys("P", true);
    EXPECT_FALSE(bar->visible()) << "Shift+P reached the stage through the field";
    EXPECT_EQ(find<rt::TextField>("tf")->text(), "P");
}

TEST_F(GameSelectTest, ShiftPShowsAndHidesTheDeveloperBar) {
    open();
    auto bar = find("cheatBar");
    EXPECT_FALSE(bar->visible());
    key(80);
    EXPECT_FALSE(bar->visible()) << "P alone";
    key(80, true);
    EXPECT_TRUE(bar->visible());
    key(81, true);
    EXPECT_TRUE(bar->visible()) << "Shift and another key";
    key(80, true);
    EXPECT_FALSE(bar->visible());
}

// The ad calls of each way out, and the frame rate each puts back.
TEST_F(GameSelectTest, EveryExitRestoresTheFrameRateAndHidesTheBannerOnlyForTheTitleOrALevel) {
    struct Exit {
        const char* name;
        std::function<void()> act;
        Lines calls;
        const char* target;
    };
    // Back and a level button hide the banner. The shop and the developer bar leave it shown. Each
    // exit's first log line names where it goes.
    const std::vector<Exit> exits = {
        {"back", [this] { click("backBtn"); }, {"hideBanner"}, "GameTitle"},
        {"shop", [this] { click("shopBtn"); }, {}, "ShopPad"},
        {"level", [this] { click("__id16_"); }, {"hideBanner"}, "level"},
        {"developer bar",
         [this] {
             typeInDeveloperBar("5");
             click("cheatBtn");
         },
         {}, "level"},
    };
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.name);
        // The rate is set to 60 before opening so the test can check that each exit restores it
        // from the screen's 24.
        runtime->stage()->setFrameRate(60);
        GameManager::isShowBanner = false;
        GameManager::createScene(SceneName::gameSelect);
        EXPECT_EQ(runtime->stage()->frameRate(), 24);
        EXPECT_EQ(service->calls(), Lines{"showBanner BANNER BOTTOM_CENTER"});
        EXPECT_TRUE(GameManager::isShowBanner);
        service->clearCalls();
        log.clear();
        exit.act();
        EXPECT_EQ(runtime->stage()->frameRate(), 60);
        EXPECT_EQ(service->calls(), exit.calls);
        EXPECT_EQ(log.front(), std::string("transition to ") + exit.target);
        EXPECT_FALSE(isOpen());
        runtime->tick();
        // Whatever the exit opened is closed before the next case, so each case starts with only
        // the select screen.
        if (GameManager::level) GameManager::distoryLevel();
        if (GameManager::scenes[SceneName::shopPad]) GameManager::distoryScene(SceneName::shopPad);
        service->clearCalls();
    }
}

TEST_F(GameSelectTest, TheSkinShowsTheFrameOfTheEditionWithItsStateKept) {
    // The language is set and the App instance reset before the screen opens, and the skin then
    // shows its "zh" frame.
    rt::Capabilities::setLanguage("zh-TW");
    game::AppTestAccess::resetInstance();
    DataManager::passNum = 4;
    auto skin = open();
    EXPECT_EQ(skin->currentFrameLabel(), "zh");
    // passNum 4 unlocks level 5, and that unlock must still hold on the new frame.
    EXPECT_TRUE(levelButton(5)->buttonMode()) << "the unlocks survive the change of frame";
    EXPECT_FALSE(find("cheatBar")->visible());
    // __id17_ is level 2, so lvNum 2 shows the click still reaches sbs's listener.
    click("__id17_");
    EXPECT_EQ(DataManager::lvNum, 2) << "sbs keeps its listener";
}

}  // namespace

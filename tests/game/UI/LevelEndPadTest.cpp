#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "fixtures/AppTestAccess.h"
#include "runtime/events/KeyboardEvent.h"

namespace {

using game::DataManager;
using game::GameManager;
using game::SceneName;
using screens::Lines;
using screens::log;
using screens::ScreenTest;

// endLevel asserts that the expected screen opened, so each test starts from an open win or lose
// screen and an empty log.
class LevelEndPadTest : public ScreenTest {
protected:
    // Level n is played and ends; its win or lose screen is open over it.
    void endLevel(int n, bool won) {
        DataManager::lvNum = n;
        GameManager::createLevel();
        (won ? DataManager::gameWin : DataManager::gameLose) = true;
        runtime->tick();
        ASSERT_TRUE(GameManager::scenes[won ? SceneName::winPad : SceneName::losePad]);
        // Clearing here leaves only the messages that the choice itself causes.
        log.clear();
        service->clearCalls();
    }
};

TEST_F(LevelEndPadTest, EachChoiceClosesTheScreenThenTheLevelThenOpensItsTarget) {
    struct Choice {
        bool won;
        const char* action;  // a button clicked, or "Space"
        int lvNumAfter;
        Lines log;
        const char* openAfter;
    };
    // Closing first hides the banner and then destroys level 3, with both screens already reported
    // closed at that moment.
    const Lines closeWin{"ad hideBanner", "level 3 distory, WinPad closed, LosePad closed"};
    const Lines closeLose{"ad hideBanner", "level 3 distory, WinPad closed, LosePad closed"};
    // Takes the prefix by value so each choice appends its own lines to a separate copy.
    auto then = [](Lines lines, const Lines& more) {
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    // For example, Next after a win raises lvNum from 3 to 4 and starts level 4, while Back keeps
    // 3 and opens the level select with no level running.
    const std::vector<Choice> choices = {
        {true, "nextBtn", 4, then(closeWin, {"level 4 init", "ad cacheInserAd"}), nullptr},
        {true, "Space", 4, then(closeWin, {"level 4 init", "ad cacheInserAd"}), nullptr},
        {true, "backBtn", 3, then(closeWin, {"ad bannerAd"}), SceneName::gameSelect},
        {true, "shopBtn", 3, then(closeWin, {"ad bannerAd"}), SceneName::shopPad},
        {false, "againBtn", 3, then(closeLose, {"level 3 init", "ad cacheInserAd"}), nullptr},
        {false, "Space", 3, then(closeLose, {"level 3 init", "ad cacheInserAd"}), nullptr},
        {false, "backBtn", 3, then(closeLose, {"ad bannerAd"}), SceneName::gameSelect},
        {false, "shopBtn", 3, then(closeLose, {"ad bannerAd"}), SceneName::shopPad},
    };
    // Every choice ends level 3 afresh, so one choice's state cannot affect the next.
    for (const Choice& c : choices) {
        SCOPED_TRACE(std::string(c.won ? "win " : "lose ") + c.action);
        endLevel(3, c.won);
        if (std::string(c.action) == "Space") {
            key(32);
        } else {
            click(c.action);
        }
        EXPECT_EQ(DataManager::lvNum, c.lvNumAfter);
        EXPECT_EQ(log, c.log);
        // A level exists afterwards exactly when the choice has no target screen.
        EXPECT_EQ(GameManager::level != nullptr, c.openAfter == nullptr) << "a level runs only after go on";
        if (c.openAfter) {
            EXPECT_TRUE(GameManager::scenes[c.openAfter]) << c.openAfter << " is not open";
        }
        // The one child is either the new level's world clip or the target screen.
        EXPECT_EQ(ctn->numChildren(), 1) << "only the target is left in the container";
        // Clears the level and the target screens so the next pass starts from an empty container.
        if (GameManager::level) GameManager::distoryLevel();
        for (const char* name : {SceneName::gameSelect, SceneName::shopPad})
            if (GameManager::scenes[name]) GameManager::distoryScene(name);
    }
}

TEST_F(LevelEndPadTest, OtherKeysOtherClicksAndMoreGamesLeaveTheScreenOpen) {
    int moreGames = 0;
    GameManager::getAFunc([&] { ++moreGames; });
    endLevel(5, true);
    key(13);
    key(80, true);
    // The click is sent to the button's parent and never reaches the button, so it must do
    // nothing.
    find("nextBtn")->parent()->dispatchEvent(rt::MouseEvent(rt::MouseEvent::CLICK, 0, 0, 0, 0));
    // More Games runs only the callback registered above, which is counted below.
    click("moreGameBtn");
    EXPECT_EQ(moreGames, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(GameManager::scenes[SceneName::winPad]);
    EXPECT_EQ(DataManager::lvNum, 5);
}

// The win screen saves when it opens, while the lose screen reloads the saved progress.
TEST_F(LevelEndPadTest, WinSavesWhenItOpensAndLoseRereadsTheSave) {
    DataManager::lvNum = 2;
    GameManager::createLevel();
    DataManager::coinNum = 40;
    DataManager::saveCurrentData();
    DataManager::coinNum = 75;
    GameManager::createScene(SceneName::winPad);
    // 75 is stored even though 40 was saved before, so opening the win screen wrote the current
    // value.
    EXPECT_EQ(stored("coinNum").toNumber(), 75);
    GameManager::distoryScene(SceneName::winPad);

    DataManager::coinNum = 90;
    GameManager::createScene(SceneName::losePad);
    // 90 is replaced by the saved 75.
    EXPECT_EQ(DataManager::coinNum, 75) << "the lose screen plays on with the progress as last saved";
}

TEST_F(LevelEndPadTest, OpeningShowsAnInterstitialAndClosingHidesTheBanner) {
    DataManager::lvNum = 1;
    GameManager::createLevel();
    for (const char* pad : {SceneName::winPad, SceneName::losePad}) {
        SCOPED_TRACE(pad);
        service->clearCalls();
        GameManager::createScene(pad);
        EXPECT_EQ(service->calls(), Lines{"showInterstitial"});
        // The banner flag stays set while a screen is open, so a banner that arrives later makes
        // no further service call.
        EXPECT_TRUE(GameManager::isShowBanner) << "a banner that arrives now may stay";
        service->receiveBanner();
        EXPECT_EQ(service->calls(), Lines{"showInterstitial"});
        GameManager::distoryScene(pad);
        EXPECT_EQ(service->calls(), (Lines{"showInterstitial", "hideBanner"}));
        EXPECT_FALSE(GameManager::isShowBanner);
    }
}

TEST_F(LevelEndPadTest, TheStageHasTheFocusSoSpaceWorksWithoutAClick) {
    auto elsewhere = ctn->addChild(std::make_shared<rt::MovieClip>());
    // Moving focus elsewhere first shows that the lose screen takes the focus back to the stage.
    runtime->stage()->setFocus(elsewhere.get());
    endLevel(6, false);
    EXPECT_EQ(runtime->stage()->focus().get(), runtime->stage().get());
    key(32);
    EXPECT_EQ(log, (Lines{"ad hideBanner", "level 6 distory, WinPad closed, LosePad closed", "level 6 init",
                          "ad cacheInserAd"}));
}

TEST_F(LevelEndPadTest, TheSkinShowsTheFrameOfTheEdition) {
    for (const char* language : {"en", "zh-CN"}) {
        SCOPED_TRACE(language);
        rt::Capabilities::setLanguage(language);
        // Resets the app instance so the edition is read again for the new language.
        game::AppTestAccess::resetInstance();
        endLevel(1, true);
        auto skin = GameManager::scenes[SceneName::winPad]->body;
        // The skin's frame label must match the edition that the app reports.
        EXPECT_EQ(skin->currentFrameLabel(), game::App::instance().version());
        EXPECT_TRUE(find("nextBtn") && find("backBtn") && find("shopBtn") && find("moreGameBtn"));
        GameManager::distoryScene(SceneName::winPad);
        GameManager::distoryLevel();
    }
}

}  // namespace

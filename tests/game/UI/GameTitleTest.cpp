/*
 * Tests the title screen on a ScreenStage. The skin has an "en" and a "zh" frame, and each holds
 * four buttons plus a warning panel and a help panel parked one screen height above and below.
 * UI.GameSelect is replaced by the bare LevelSelect scene, so leaving for level select can be
 * checked without its skin. A scoped save directory holds the stored game: saveProgress writes one
 * and stored reads a key back from the store. The tests cover the frame rate and music, the
 * edition frame, the panel moves, the more-games button, and new and continue games.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixtures/ScopedClasses.h"
#include "fixtures/ScopedDefinitions.h"
#include "fixtures/ScreenStage.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/SceneName.h"
#include "game/UI/GameTitle.h"
#include "game/UI/PassPad.h"
#include "game/media/SoundEngine.h"
#include "runtime/media/Mixer.h"
#include "runtime/system/ScopedSaveDirectory.h"
#include "runtime/system/SharedObject.h"

namespace {

using game::DataManager;
using game::GameManager;
using game::SceneName;

// This matches the fill of the skin's background rect, so a pixel of this colour shows the title
// is still drawn.
constexpr std::uint32_t kTitleColour = 0x1E3A28;

std::string titleFrame(const char* label) {
    return std::string(R"(<frame label=")") + label + R"(" stop="true">
      <rect x="0" y="0" width="800" height="480" fill="#1E3A28"/>
      <place symbol="TestBtn" name="startBtn" x="50" y="50"/>
      <place symbol="TestBtn" name="continueBtn" x="200" y="50"/>
      <place symbol="TestBtn" name="helpBtn" x="350" y="50"/>
      <place symbol="TestBtn" name="moreGameBtn" x="500" y="50"/>
      <place symbol="TestWarning" name="warningPad" y="-480"/>
      <place symbol="TestHelp" name="helpBar" y="480"/>
    </frame>)";
}

// Small panels, so both can be shown at once and nothing covers a button.
const std::string kTitleContent = std::string(R"(
  <symbol class="TestBtn" base="SimpleButton"><frame><rect x="0" y="0" width="100" height="40" fill="#808080"/></frame></symbol>
  <symbol class="TestWarning"><frame stop="true">
    <place symbol="TestBtn" name="yesBtn" x="100" y="400"/><place symbol="TestBtn" name="noBtn" x="250" y="400"/>
  </frame></symbol>
  <symbol class="TestHelp"><frame stop="true"><place symbol="TestBtn" name="hbackBtn" x="500" y="400"/></frame></symbol>
  <symbol class="PassSkin">
    <frame stop="true"><rect x="0" y="0" width="800" height="480" fill="#00000000"/></frame>
    <frame stop="true"><rect x="0" y="0" width="800" height="480" fill="#000000"/></frame>
    <frame stop="true"><rect x="0" y="0" width="800" height="480" fill="#80000000"/></frame>
  </symbol>
  <symbol class="TitleSkin">)") + titleFrame("en") + titleFrame("zh") + "</symbol>";

// An empty body clip is enough for a scene that tests only need to see exist.
struct LevelSelect : game::GameScene {
    LevelSelect() { body = std::make_shared<rt::MovieClip>(); }
};

class GameTitleTest : public ::testing::Test {
protected:
    GameTitleTest() {
        fixtures::ScopedDefinitions::domain().defineClass<LevelSelect>("UI.GameSelect");
        // Sounds are stopped and the log cleared so the play log holds only the plays of this
        // test.
        game::SoundEngine::ins().stopAll();
        rt::Mixer::shared()->clearPlayLog();
    }

    rt::MovieClipPtr title() { return GameManager::scenes[SceneName::gameTitle]->body; }
    rt::DisplayObjectPtr child(const std::string& name) {
        // Names are looked up among the title's direct children first, then inside warningPad and
        // helpBar, where yesBtn, noBtn and hbackBtn live.
        if (auto direct = title()->getChildByName<rt::DisplayObject>(name)) return direct;
        for (const char* pad : {"warningPad", "helpBar"}) {
            rt::MovieClipPtr panel = title()->getChildByName<rt::MovieClip>(pad);
            if (auto inPanel = panel->getChildByName<rt::DisplayObject>(name)) return inPanel;
        }
        return nullptr;
    }
    void click(const std::string& name) {
        if (name == "background") {
            // The point (700, 300) is off every button: the title buttons span y 50 to 90 and x 50
            // to 600, and the panel buttons sit at y 400 and above within their panels.
            stage.clickAt(700, 300);
        } else {
            stage.click(*child(name));
        }
        stage.tick();
    }
    void openTitle() {
        GameManager::createScene(SceneName::gameTitle);
        stage.tick();
    }
    // What the click on yesBtn or continueBtn must leave in its own tick.
    void expectLeftForLevelSelect() {
        EXPECT_EQ(GameManager::scenes[SceneName::gameTitle], nullptr);
        auto pass = std::dynamic_pointer_cast<game::PassPad>(GameManager::scenes[SceneName::passPad]);
        ASSERT_TRUE(pass);
        EXPECT_EQ(pass->readyUI, SceneName::gameSelect);
        EXPECT_EQ(stage.ctn->numChildren(), 1) << "only the transition is left in the container";
        EXPECT_EQ(stage.colourAt(700, 300), kTitleColour) << "the title stays in sight for its last frame";
        EXPECT_EQ(stage.runtime.stage()->frameRate(), 60);
        stage.tick();
        EXPECT_NE(GameManager::scenes[SceneName::gameSelect], nullptr);
    }
    static void saveProgress(int passNum) {
        // A new game with the given passNum is saved. The live passNum is then set back to 0 and
        // the store unloaded, so only the stored copy carries the progress.
        DataManager::createNewData();
        DataManager::passNum = passNum;
        DataManager::saveCurrentData();
        DataManager::passNum = 0;
        rt::SharedObject::unloadAll();
    }
    static rt::StoreValue stored(const char* key) {
        // The store is unloaded first, so the value is read from what was saved, not from a cached
        // object.
        rt::SharedObject::unloadAll();
        return rt::SharedObject::getLocal(DataManager::kStoreName)->data().get(key);
    }

    fixtures::ScopedDefinitions levelSelect{{"UI.GameSelect"}};
    fixtures::ScopedClasses skins{kTitleContent, {"TestBtn", "TestWarning", "TestHelp", "PassSkin", "TitleSkin"}};
    ScopedSaveDirectory saves;
    fixtures::ScreenStage stage;
};

TEST_F(GameTitleTest, ItRunsAt24FramesASecondWhileShownPlayingTheTitleMusic) {
    // Opening sets 24 frames a second, whatever the rate before, and closing puts the earlier rate
    // back.
    for (double rate : {60.0, 30.0}) {
        stage.runtime.stage()->setFrameRate(rate);
        openTitle();
        EXPECT_EQ(stage.runtime.stage()->frameRate(), 24);
        GameManager::distoryScene(SceneName::gameTitle);
        EXPECT_EQ(stage.runtime.stage()->frameRate(), rate);
    }
    const std::vector<rt::Mixer::PlayRecord> plays = rt::Mixer::shared()->playLog();
    // The title music is logged once, starting at 50 ms, though the title opens twice.
    ASSERT_EQ(plays.size(), 1u) << "the music plays on from the first title into the second";
    EXPECT_EQ(plays[0].sound, "TitleBgm");
    EXPECT_EQ(plays[0].startMs, 50);
}

TEST_F(GameTitleTest, TheSkinShowsTheFrameOfTheEdition) {
    for (auto [edition, frame] : {std::pair{"en", 1}, std::pair{"zh", 2}}) {
        fixtures::ScreenStage::setEdition(edition);
        openTitle();
        EXPECT_EQ(title()->currentFrame(), frame) << edition;
        GameManager::distoryScene(SceneName::gameTitle);
    }
}

TEST_F(GameTitleTest, ThePanelsMoveOnlyBetweenTheirTwoPlaces) {
    struct Case {
        std::vector<std::string> clicks;
        double warningY;
        double helpY;
    };
    // startBtn brings the warning to y 0 and noBtn sends it back to -480. helpBtn brings help to 0
    // and hbackBtn sends it back to 480. Repeated clicks and clicks on the background change
    // nothing. Help then start shows both, and no click opens the transition.
    const std::vector<Case> cases = {
        {{}, -480, 480},
        {{"background", "startBtn", "startBtn"}, 0, 480},
        {{"startBtn", "noBtn"}, -480, 480},
        {{"noBtn"}, -480, 480},
        {{"helpBtn", "helpBtn"}, -480, 0},
        {{"helpBtn", "hbackBtn", "hbackBtn"}, -480, 480},
        {{"helpBtn", "startBtn"}, 0, 0},
        {{"moreGameBtn"}, -480, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.clicks));
        openTitle();
        for (const std::string& name : c.clicks) click(name);
        EXPECT_EQ(child("warningPad")->y(), c.warningY);
        EXPECT_EQ(child("helpBar")->y(), c.helpY);
        EXPECT_EQ(GameManager::scenes[SceneName::passPad], nullptr);
        GameManager::distoryScene(SceneName::gameTitle);
    }
}

TEST_F(GameTitleTest, TheMoreGamesButtonRunsOnlyARegisteredFunction) {
    openTitle();
    // With no function registered, the first click runs nothing, so runs counts only the second.
    click("moreGameBtn");
    int runs = 0;
    GameManager::getAFunc([&runs] { ++runs; });
    click("moreGameBtn");
    EXPECT_EQ(runs, 1);
}

TEST_F(GameTitleTest, ANewGameIsSavedOverTheOldOneAndTheTitleLeavesForLevelSelect) {
    saveProgress(5);
    openTitle();
    click("startBtn");
    // The stored passNum is still 5 after startBtn, because only yesBtn writes the new game.
    EXPECT_EQ(stored("passNum").toNumber(), 5) << "the warning alone changes nothing";
    click("yesBtn");
    expectLeftForLevelSelect();
    EXPECT_EQ(DataManager::passNum, 0);
    EXPECT_TRUE(stored("played").toBoolean());
    EXPECT_EQ(stored("passNum").toNumber(), 0);
}

TEST_F(GameTitleTest, ContinueReadsTheSavedGameOrStartsANewOne) {
    // -1 stands for an empty store. passNum is set to 7 so the test shows continue replaces it
    // with the saved value, or with 0 for a new game.
    for (int saved : {-1, 5}) {
        SCOPED_TRACE(saved < 0 ? "empty store" : "saved game");
        if (saved >= 0) saveProgress(saved);
        DataManager::passNum = 7;
        openTitle();
        click("continueBtn");
        expectLeftForLevelSelect();
        EXPECT_EQ(DataManager::passNum, std::max(saved, 0));
        EXPECT_TRUE(stored("played").toBoolean());
        EXPECT_EQ(stored("passNum").toNumber(), std::max(saved, 0));
        GameManager::distoryScene(SceneName::gameSelect);
        // The ticks let the closing of the select screen settle before the next case opens the
        // title.
        stage.tick(2);
    }
}

}  // namespace

/*
 * Tests the final screen. Its skin is built for each case from two frames whose labels vary, and
 * both frames hold the same back and more-games buttons. A listener on the app dispatcher records
 * every ad request it receives. When the title scene already exists at that moment, the request
 * gets " after the title" appended, which shows whether the ad came before or after the title
 * opened. openFinal creates the finalPad scene and runs one stage tick so its frame scripts run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/ScopedClasses.h"
#include "fixtures/ScreenStage.h"
#include "game/App.h"
#include "game/GameManager.h"
#include "game/SceneName.h"
#include "game/app/event/AppEvent.h"

namespace {

using game::AppEvent;
using game::GameManager;
using game::SceneName;

std::string finalSkin(const char* firstLabel, const char* secondLabel) {
    // An empty label leaves out the label attribute. finalSkin("en", "zh") gives frames labelled
    // en and zh, and finalSkin("", "") gives two unlabelled frames.
    auto frame = [](const char* label) {
        return std::string("<frame") + (*label ? std::string(R"( label=")") + label + "\"" : "") + R"( stop="true">
          <place symbol="TestBtn" name="backBtn" x="300" y="300"/><place symbol="TestBtn" name="moreGameBtn" x="20" y="400"/>
        </frame>)";
    };
    return R"(<symbol class="FinalPadSkin">)" + frame(firstLabel) + frame(secondLabel) + "</symbol>";
}

const char* const kButtonAndTitle = R"(
  <symbol class="TestBtn" base="SimpleButton"><frame><rect x="0" y="0" width="100" height="40" fill="#808080"/></frame></symbol>
  <symbol class="TitleSkin"><frame label="en" stop="true"/><frame label="zh" stop="true"/></symbol>)";
const std::vector<std::string> kClasses{"TestBtn", "TitleSkin", "FinalPadSkin"};

class FinalPadTest : public ::testing::Test {
protected:
    FinalPadTest() {
        // The lambda captures nothing, so it writes to the static messages. The listener is keyed
        // by this and "messages" so the destructor can remove exactly it.
        game::App::dispatcher()->addEventListener(AppEvent::AD_RECEVIE, this, "messages", [](AppEvent& e) {
            const std::string* request = e.data.get<std::string>();
            messages.push_back(*request + (GameManager::scenes[SceneName::gameTitle] ? " after the title" : ""));
        });
    }
    ~FinalPadTest() override { game::App::dispatcher()->removeEventListener(AppEvent::AD_RECEVIE, this, "messages"); }

    rt::MovieClipPtr openFinal() {
        auto screen = GameManager::createScene(SceneName::finalPad);
        stage.tick();
        return screen ? screen->body : nullptr;
    }

    static inline std::vector<std::string> messages;
    fixtures::ScreenStage stage;
};

// The constructor takes frame 1 as English; the skin's frame-1 script, which
// runs only in the English edition, then applies the label rule. Labelled
// "en" then "zh", both editions see their own page; an unlabelled skin ends on
// frame 2 in both.
TEST_F(FinalPadTest, TheSkinShowsThePageOfTheEditionWhenLabelledEnThenZh) {
    struct Case {
        const char* edition;
        const char* first;
        const char* second;
        int frame;
    };
    for (const Case& c : {Case{"en", "en", "zh", 1}, Case{"zh", "en", "zh", 2}, Case{"en", "", "", 2},
                          Case{"zh", "", "", 2}}) {
        SCOPED_TRACE(std::string(c.edition) + " edition, first frame labelled \"" + c.first + "\"");
        // The skin is registered inside the loop, so each case gets its own label layout and drops
        // it at the end of the iteration.
        fixtures::ScopedClasses skins(kButtonAndTitle + finalSkin(c.first, c.second), kClasses);
        fixtures::ScreenStage::setEdition(c.edition);
        rt::MovieClipPtr skin = openFinal();
        ASSERT_TRUE(skin);
        EXPECT_EQ(skin->currentFrame(), c.frame);
        // Both frames stop, so one more tick must leave the frame where the opening put it.
        stage.tick();
        EXPECT_EQ(skin->currentFrame(), c.frame);
        GameManager::distoryScene(SceneName::finalPad);
    }
}

TEST_F(FinalPadTest, ItShowsOneInterstitialAndItsBackButtonLeadsStraightToTheTitle) {
    fixtures::ScopedClasses skins(kButtonAndTitle + finalSkin("en", "zh"), kClasses);
    messages.clear();
    rt::MovieClipPtr skin = openFinal();
    EXPECT_EQ(messages, (std::vector<std::string>{"inserAd"}));
    EXPECT_TRUE(GameManager::isShowBanner);

    // A click on an empty spot and on moreGameBtn must send no ad request and leave the screen
    // open.
    stage.clickAt(700, 100);
    stage.click(*skin->getChildByName<rt::DisplayObject>("moreGameBtn"));
    stage.tick();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_NE(GameManager::scenes[SceneName::finalPad], nullptr);

    stage.click(*skin->getChildByName<rt::DisplayObject>("backBtn"));
    stage.tick();
    // "hideBanner" has no " after the title" suffix, so the banner is hidden before the title
    // scene exists.
    EXPECT_EQ(messages, (std::vector<std::string>{"inserAd", "hideBanner"}));
    EXPECT_FALSE(GameManager::isShowBanner);
    EXPECT_EQ(GameManager::scenes[SceneName::finalPad], nullptr);
    ASSERT_NE(GameManager::scenes[SceneName::gameTitle], nullptr);
    // The back button opens the title directly, with no passPad transition scene in between, and
    // leaves only the title in the container at 24 frames a second.
    EXPECT_EQ(GameManager::scenes[SceneName::passPad], nullptr) << "no transition on the way back";
    EXPECT_EQ(stage.ctn->numChildren(), 1);
    EXPECT_EQ(stage.runtime.stage()->frameRate(), 24);
}

}  // namespace

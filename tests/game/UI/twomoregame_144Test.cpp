/*
 * For each case, sets the two edition settings, picks the edition on a fresh screen stage, creates
 * the clip by class name and checks which frame it stops on. It then clicks the clip and checks
 * the single navigate call: its URL, its "blank" window and whether it was allowed. The cases show
 * that the edition chooses which setting applies and that, without a setting, a fixed page per
 * edition is used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/ScopedClasses.h"
#include "fixtures/ScreenStage.h"
#include "game/utils/GetObj.h"
#include "runtime/system/NavigateToURL.h"
#include "runtime/system/ScopedEnvironment.h"

namespace {

// The clip opens the page of the edition, from the settings or their
// stand-ins, with the fixed query; only an http or https page reaches the
// browser.
TEST(MoreGamesClipTest, AClickOpensTheEditionsPageFromTheSettings) {
    struct Case {
        const char* edition;
        const char* zhSetting;
        const char* enSetting;
        int frame;
        std::string url;
        bool opened;
    };
    const std::vector<Case> cases = {
        {"en", nullptr, nullptr, 1, "http://more-games.invalid/en/?Corvantis", true},
        {"zh", nullptr, nullptr, 2, "http://more-games.invalid/zh/?Corvantis", true},
        {"zh", "https://games.example.org/cn", "", 2, "https://games.example.org/cn?Corvantis", true},
        {"en", "https://games.example.org/cn", "https://games.example.org/all", 1,
         "https://games.example.org/all?Corvantis", true},
        {"en", nullptr, "file:///etc/passwd", 1, "file:///etc/passwd?Corvantis", false},
    };
    // Each edition label gets its own stopping frame, so the clip settles on frame 1 for en and on
    // frame 2 for zh.
    fixtures::ScopedClasses clipClass(R"(<symbol class="Tolvadine_fla.twomoregame_144">
        <frame label="en" stop="true"><rect x="0" y="0" width="150" height="44" fill="#7846A0"/></frame>
        <frame label="zh" stop="true"><rect x="0" y="0" width="150" height="44" fill="#A04678"/></frame>
      </symbol>)",
                                      {"Tolvadine_fla.twomoregame_144"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The environment and the stage are built inside the loop, so each case starts from its
        // own settings and a fresh stage.
        ScopedEnvironment environment;
        environment.set("VELK_MORE_GAMES_URL_ZH", c.zhSetting);
        environment.set("VELK_MORE_GAMES_URL_EN", c.enSetting);
        fixtures::ScreenStage stage;
        fixtures::ScreenStage::setEdition(c.edition);
        auto clip = stage.ctn->addChild(game::GetObj::byNameAs<rt::MovieClip>("Tolvadine_fla.twomoregame_144"));
        stage.tick();
        EXPECT_EQ(clip->currentFrame(), c.frame);
        // Calls are cleared after setup, so the size check counts only the call made by the click.
        rt::NavigateToURL::clearCalls();
        stage.click(*clip);
        stage.tick();
        const std::vector<rt::NavigateToURL::Call> calls = rt::NavigateToURL::calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].url, c.url);
        EXPECT_EQ(calls[0].window, "blank");
        // A call is recorded even when it is not allowed, which is why the file case still has a
        // URL with the query appended to compare.
        EXPECT_EQ(calls[0].allowed, c.opened);
    }
}

}  // namespace

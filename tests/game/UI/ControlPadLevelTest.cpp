#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "fixtures/DisplayFixtures.h"
#include "fixtures/ShippedGame.h"
#include "game/GameManager.h"
#include "game/SceneName.h"
#include "runtime/display/BitmapData.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/system/Multitouch.h"

// The control screen over level 1 of the shipped game: the art of the touch
// stick and of the key buttons is drawn with touch and not without it.
namespace {

struct Mode {
    bool touch;
    const char* name;
};

void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

class ControlPadLevelTest : public ::testing::TestWithParam<Mode> {
protected:
    ControlPadLevelTest() { rt::Multitouch::setSupportsTouchEvents(GetParam().touch); }
    ~ControlPadLevelTest() override { rt::Multitouch::reset(); }

    // How many pixels of the stage change when the touch controls are hidden.
    int drawnByTheTouchControls() {
        const rt::MovieClipPtr& skin = game::GameManager::scenes.at(game::SceneName::ctrlPad)->body;
        const rt::DisplayObjectPtr parts[] = {skin->getChildByName("arrTouchPad"), skin->getChildByName("vBtns")};
        rt::StageRenderer shown;
        shown.render(*game.runtime.stage());
        const bool wereVisible[] = {parts[0]->visible(), parts[1]->visible()};
        for (const auto& part : parts) part->setVisible(false);
        rt::StageRenderer hidden;
        hidden.render(*game.runtime.stage());
        for (int i = 0; i < 2; ++i) parts[i]->setVisible(wereVisible[i]);
        return fixtures::differingPixels(shown.framebuffer(), hidden.framebuffer());
    }

    fixtures::ShippedGame game;
};

TEST_P(ControlPadLevelTest, TheStickAndTheKeyButtonsAreDrawnOnlyWithTouch) {
    ASSERT_TRUE(game.reachTitle()) << "the title never opened";
    game.startLevel(1);
    game.frames(2);
    if (GetParam().touch) {
        EXPECT_GT(drawnByTheTouchControls(), 0) << "the touch controls are not drawn";
    } else {
        EXPECT_EQ(drawnByTheTouchControls(), 0) << "the touch controls are drawn in keyboard play";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ControlPadLevelTest,
                         ::testing::Values(Mode{false, "Keyboard"}, Mode{true, "Touch"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

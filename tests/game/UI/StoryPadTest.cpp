/*
 * Checks the story scene with skins defined inline: a grey button named snextBtn on a full-stage
 * backdrop, and a three-frame skin for the transition scene. A click on the backdrop away from the
 * button leaves the story open. A click on the button, followed by a tick, replaces the story with
 * a transition pad headed for level select, which leaves one child in the stage container.
 */
#include <gtest/gtest.h>

#include "fixtures/ScopedClasses.h"
#include "fixtures/ScreenStage.h"
#include "game/GameManager.h"
#include "game/SceneName.h"
#include "game/UI/PassPad.h"

namespace {

using game::GameManager;
using game::SceneName;

TEST(StoryPadTest, ItsNextButtonLeavesForLevelSelectThroughTheTransition) {
    fixtures::ScopedClasses skins(R"(
      <symbol class="TestBtn" base="SimpleButton"><frame><rect x="0" y="0" width="100" height="40" fill="#808080"/></frame></symbol>
      <symbol class="StorySkin"><frame stop="true">
        <rect x="0" y="0" width="800" height="480" fill="#2A2418"/><place symbol="TestBtn" name="snextBtn" x="600" y="400"/>
      </frame></symbol>
      <symbol class="PassSkin"><frame stop="true"/><frame stop="true"/><frame stop="true"/></symbol>)",
                                  {"TestBtn", "StorySkin", "PassSkin"});
    fixtures::ScreenStage stage;
    auto story = GameManager::createScene(SceneName::storyPad);
    ASSERT_TRUE(story);
    // The point (100, 100) lies on the backdrop, clear of the button at (600, 400).
    stage.clickAt(100, 100);
    stage.tick();
    EXPECT_EQ(GameManager::scenes[SceneName::storyPad], story);
    EXPECT_EQ(GameManager::scenes[SceneName::passPad], nullptr);

    stage.click(*story->body->getChildByName<rt::DisplayObject>("snextBtn"));
    stage.tick();
    EXPECT_EQ(GameManager::scenes[SceneName::storyPad], nullptr);
    auto pass = std::dynamic_pointer_cast<game::PassPad>(GameManager::scenes[SceneName::passPad]);
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->readyUI, SceneName::gameSelect);
    EXPECT_EQ(stage.ctn->numChildren(), 1);
}

}  // namespace

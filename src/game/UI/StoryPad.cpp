/*
 * Builds the story screen on the StorySkin clip and listens for clicks anywhere on it; only a
 * click on snextBtn acts, opening the transition toward level select.
 */
#include "game/UI/StoryPad.h"

#include "game/GameManager.h"
#include "game/SceneName.h"
#include "game/utils/GetObj.h"
#include "runtime/system/ApplicationDomain.h"

namespace game {

StoryPad::StoryPad() { body = GetObj::byNameAs<rt::MovieClip>("StorySkin"); }

void StoryPad::init(const rt::Any& data) {
    GameScene::init(data);
    body->addEventListener(rt::MouseEvent::CLICK, this, &StoryPad::useStory);
}

void StoryPad::distory() {
    GameScene::distory();
    body->removeEventListener(rt::MouseEvent::CLICK, this, &StoryPad::useStory);
}

void StoryPad::useStory(rt::MouseEvent& e) {
    if (targetName(e) != "snextBtn") return;
    // Made before this screen is destroyed so that the transition's frozen picture still shows the
    // story screen.
    GameManager::createScene(SceneName::passPad, SceneName::gameSelect);
    GameManager::distoryScene(SceneName::storyPad);
}

}  // namespace game

RT_REGISTER_CLASS("UI.StoryPad", game::StoryPad)

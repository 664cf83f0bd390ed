/*
 * Implements the shared behaviour of the end-of-level screens: the subclass passes its own scene
 * name and its go-on button's name, and supplies goOn. init adds a click listener on the skin and
 * a key listener on the stage, raises isShowBanner and asks for an interstitial. distory asks to
 * hide the banner and undoes the rest. Every exit except more games first destroys this screen and
 * the level through closeWithLevel.
 */
#include "game/UI/LevelEndPad.h"

#include "game/App.h"
#include "game/GameManager.h"
#include "game/SceneName.h"
#include "game/app/event/AppEvent.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

// The key code of Space.
constexpr unsigned kSpace = 32;

}  // namespace

LevelEndPad::LevelEndPad(std::string sceneName, std::string goOnButton)
    : sceneName_(std::move(sceneName)), goOnButton_(std::move(goOnButton)) {}

void LevelEndPad::init(const rt::Any& data) {
    GameScene::init(data);
    body->addEventListener(rt::MouseEvent::CLICK, this, &LevelEndPad::useChoice);
    if (rt::Stage* stage = body->stage()) {
        stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &LevelEndPad::keyUse);
        // The stage takes the focus so that Space reaches keyUse.
        stage->setFocus(stage);
    }
    GameManager::isShowBanner = true;
    App::dispatcher()->sendMsg(AppEvent::AD_RECEVIE, AppEvent::INSER_AD);
}

void LevelEndPad::distory() {
    App::dispatcher()->sendMsg(AppEvent::AD_RECEVIE, AppEvent::HIDE_BANNER);
    GameManager::isShowBanner = false;
    GameScene::distory();
    body->removeEventListener(rt::MouseEvent::CLICK, this, &LevelEndPad::useChoice);
    if (rt::Stage* stage = body->stage())
        stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, &LevelEndPad::keyUse);
}

void LevelEndPad::useChoice(rt::MouseEvent& e) {
    const std::string name = targetName(e);
    // Checked first, so the subclass's go-on name wins over the fixed names below.
    if (name == goOnButton_) {
        goOn();
    } else if (name == "backBtn") {
        leaveFor(SceneName::gameSelect);
    } else if (name == "moreGameBtn") {
        GameManager::showA();
    } else if (name == "shopBtn") {
        leaveFor(SceneName::shopPad);
    }
}

void LevelEndPad::keyUse(rt::KeyboardEvent& e) {
    if (e.keyCode() == kSpace) goOn();
}

void LevelEndPad::closeWithLevel() {
    // sceneName_ is the name given by the subclass, such as "LosePad"; the screen goes before the
    // level under it.
    GameManager::distoryScene(sceneName_);
    GameManager::distoryLevel();
}

void LevelEndPad::leaveFor(const char* scene) {
    closeWithLevel();
    // The target is created only after both are gone, with no transition.
    GameManager::createScene(scene);
}

}  // namespace game

/*
 * Runs the title screen. init listens for clicks, saves the stage's frame rate and sets 24, and
 * starts the title music; distory restores the saved rate only when one was read. Clicks either
 * slide a panel by setting its y or, for yes and continue, prepare the save data and then leave
 * for level select through the transition.
 */
#include "game/UI/GameTitle.h"

#include <cmath>
#include <string>

#include "game/App.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/SceneName.h"
#include "game/SndAsset.h"
#include "game/media/SoundEngine.h"
#include "game/utils/GetObj.h"
#include "runtime/display/FrameScripts.h"
#include "runtime/display/Stage.h"
#include "runtime/system/ApplicationDomain.h"

namespace game {

namespace {

// The skin's first frame asks for the frame of the edition.
const bool titleSkinScriptRegistered = [] {
    rt::FrameScripts::add("TitleSkin", 1, [](rt::MovieClip& skin) { App::instance().twoFrame(skin); });
    return true;
}();

}  // namespace

GameTitle::GameTitle() { body = GetObj::byNameAs<rt::MovieClip>("TitleSkin"); }

void GameTitle::init(const rt::Any& data) {
    GameScene::init(data);
    body->addEventListener(rt::MouseEvent::CLICK, this, &GameTitle::mouseclick);
    if (rt::Stage* stage = body->stage()) {
        osf = stage->frameRate();
        stage->setFrameRate(kFrameRate);
    }
    // snd gives null when TitleBgm is not listed, and fastLoopPlay gets that null as it is.
    SoundEngine::ins().fastLoopPlay(SndAsset::ins().snd("TitleBgm"), kMusicRestartMs);
}

void GameTitle::distory() {
    GameScene::distory();
    body->removeEventListener(rt::MouseEvent::CLICK, this, &GameTitle::mouseclick);
    rt::Stage* stage = body->stage();
    // osf stays NaN when init found no stage, and the rate is then left alone.
    if (stage && !std::isnan(osf)) stage->setFrameRate(osf);
}

void GameTitle::mouseclick(rt::MouseEvent& e) {
    const std::string name = targetName(e);
    if (name == "moreGameBtn") {
        GameManager::showA();
    } else if (name == "helpBtn") {
        // Worked: helpBtn moves helpBar to y 0 and hbackBtn sends it to y 480; the warning pad
        // goes between 0 and -480.
        moveChild("helpBar", kPanelShownY);
    } else if (name == "hbackBtn") {
        moveChild("helpBar", kHelpHiddenY);
    } else if (name == "startBtn") {
        moveChild("warningPad", kPanelShownY);
    } else if (name == "noBtn") {
        moveChild("warningPad", kWarningHiddenY);
    } else if (name == "yesBtn") {
        // yesBtn makes fresh data and continueBtn reads the saved data; both then leave the same
        // way.
        DataManager::createNewData();
        leave();
    } else if (name == "continueBtn") {
        DataManager::readCurrentData();
        leave();
    }
}

void GameTitle::moveChild(const char* name, double y) const {
    // A missing child is skipped, so a skin without that panel ignores its button.
    if (rt::DisplayObjectPtr child = body->getChildByName<rt::DisplayObject>(name)) child->setY(y);
}

void GameTitle::leave() {
    // The transition screen gets gameSelect as its target; the title is destroyed right after it.
    GameManager::createScene(SceneName::passPad, SceneName::gameSelect);
    GameManager::distoryScene(SceneName::gameTitle);
}

}  // namespace game

RT_REGISTER_CLASS("UI.GameTitle", game::GameTitle)

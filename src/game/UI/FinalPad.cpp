/*
 * Builds the final screen. The constructor picks the page of the edition; init listens for clicks,
 * raises isShowBanner and asks Main's bridge for the interstitial. distory asks for the banner to
 * be hidden and lowers the flag before the base teardown. backBtn destroys this screen first and
 * then creates the title directly.
 */
#include "game/UI/FinalPad.h"

#include <string>

#include "game/App.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/SceneName.h"
#include "game/app/event/AppEvent.h"
#include "game/utils/GetObj.h"
#include "runtime/display/FrameScripts.h"
#include "runtime/system/ApplicationDomain.h"

namespace game {

namespace {

// Runs only in the English edition: the Chinese page has left frame 1 by then.
const bool finalSkinScriptRegistered = [] {
    rt::FrameScripts::add("FinalPadSkin", 1, [](rt::MovieClip& skin) { App::instance().twoFrame(skin); });
    return true;
}();

}  // namespace

FinalPad::FinalPad() {
    body = GetObj::byNameAs<rt::MovieClip>("FinalPadSkin");
    // enType true gives frame 1, the English page, else frame 2; the frame is chosen before init,
    // so the frame-1 script only acts on the English page.
    if (body) body->gotoAndStop(DataManager::enType ? kEnglishFrame : kChineseFrame);
}

void FinalPad::init(const rt::Any& data) {
    GameScene::init(data);
    body->addEventListener(rt::MouseEvent::CLICK, this, &FinalPad::mouseclick);
    GameManager::isShowBanner = true;
    // The request travels as a plain string that Main::zt turns into showInterstitial.
    App::dispatcher()->sendMsg(AppEvent::AD_RECEVIE, AppEvent::INSER_AD);
}

void FinalPad::distory() {
    App::dispatcher()->sendMsg(AppEvent::AD_RECEVIE, AppEvent::HIDE_BANNER);
    GameManager::isShowBanner = false;
    GameScene::distory();
    body->removeEventListener(rt::MouseEvent::CLICK, this, &FinalPad::mouseclick);
}

void FinalPad::mouseclick(rt::MouseEvent& e) {
    const std::string name = targetName(e);
    if (name == "moreGameBtn") {
        GameManager::showA();
    } else if (name == "backBtn") {
        // Destroyed before the title is made, so the two screens are never up together.
        GameManager::distoryScene(SceneName::finalPad);
        GameManager::createScene(SceneName::gameTitle);
    }
}

}  // namespace game

RT_REGISTER_CLASS("UI.FinalPad", game::FinalPad)

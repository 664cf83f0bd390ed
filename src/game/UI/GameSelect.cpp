/*
 * Runs the level-select screen between init and distory. init saves the stage's frame rate and
 * sets 24, hides the developer bar, opens the playable buttons, adds listeners on the skin, on sbs
 * and on the stage, and asks for a banner. distory puts the old rate back and removes the same
 * listeners. Level buttons, back, shop and the typed level all leave through goTo, which hands its
 * target to the transition screen as a string before this screen is destroyed.
 */
#include "game/UI/GameSelect.h"

#include <string>

#include "game/App.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/SceneName.h"
#include "game/app/event/AppEvent.h"
#include "game/utils/GetObj.h"
#include "runtime/core/Number.h"
#include "runtime/display/FrameScripts.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/system/ApplicationDomain.h"

namespace game {

namespace {

constexpr double kFrameRate = 24;
// The key code of P; keydown also needs Shift held.
constexpr unsigned kKeyP = 80;

const bool skinScriptRegistered = [] {
    rt::FrameScripts::add("SelectSkin", 1, [](rt::MovieClip& skin) { App::instance().twoFrame(skin); });
    return true;
}();

// The level a button starts, or 0 when its `num` is no level: such a button
// stays locked rather than start a level that does not exist.
int levelOf(const rt::DisplayObject& button) {
    // Worked: num 3 with totalLvNum 9 gives 3, while num 0 or 10 gives 0.
    const int num = rt::toInt(button.propNumber("num"));
    return num >= 1 && num <= DataManager::totalLvNum ? num : 0;
}

void sendAd(std::string_view request) { App::dispatcher()->sendMsg(AppEvent::AD_RECEVIE, request); }

}  // namespace

GameSelect::GameSelect() { body = GetObj::byNameAs<rt::MovieClip>("SelectSkin"); }

void GameSelect::init(const rt::Any& data) {
    GameScene::init(data);
    rt::Stage* stage = body->stage();
    if (stage) {
        // Saved only when there is a stage; otherwise ofr keeps its NaN.
        ofr = stage->frameRate();
        stage->setFrameRate(kFrameRate);
    }
    // Hidden on every opening, so Shift+P is needed each time.
    if (auto bar = cheatBar()) bar->setVisible(false);
    initbtns();
    body->addEventListener(rt::MouseEvent::CLICK, this, &GameSelect::mouseclick);
    // Level-button clicks are handled here; mouseclick acts only on cheatBtn, backBtn and shopBtn.
    if (auto buttons = sbs()) buttons->addEventListener(rt::MouseEvent::CLICK, this, &GameSelect::useSelect);
    if (stage) {
        stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &GameSelect::keydown);
        // The stage takes the focus so that Shift+P reaches keydown.
        stage->setFocus(stage);
    }
    GameManager::isShowBanner = true;
    sendAd(AppEvent::BANNER_AD);
}

void GameSelect::distory() {
    GameScene::distory();
    rt::Stage* stage = body->stage();
    if (stage) stage->setFrameRate(ofr);
    body->removeEventListener(rt::MouseEvent::CLICK, this, &GameSelect::mouseclick);
    if (stage) stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, &GameSelect::keydown);
    if (auto buttons = sbs()) buttons->removeEventListener(rt::MouseEvent::CLICK, this, &GameSelect::useSelect);
}

void GameSelect::initbtns() {
    auto buttons = sbs();
    if (!buttons) return;
    for (int i = buttons->numChildren() - 1; i >= 0; --i) {
        auto btn = buttons->getChildAt<rt::MovieClip>(i);
        if (!btn) continue;
        const int level = levelOf(*btn);
        // The next unplayed level is open too: passNum 2 opens levels 1 to 3 and leaves 4 locked.
        if (level > 0 && level <= DataManager::passNum + 1.0) {
            btn->setButtonMode(true);
            btn->setAlpha(0);
        }
        // With mouse children off, the button itself is the click target that useSelect reads with
        // targetAs.
        btn->setMouseChildren(false);
    }
}

void GameSelect::useSelect(rt::MouseEvent& e) {
    auto* btn = e.targetAs<rt::MovieClip>();
    // A locked button never got button mode, so clicking it starts nothing.
    if (btn && btn->buttonMode() && levelOf(*btn) > 0) {
        DataManager::lvNum = levelOf(*btn);
        goTo(SceneName::level);
    }
    // Sent for every click inside sbs, a locked button's included.
    sendAd(AppEvent::HIDE_BANNER);
}

void GameSelect::mouseclick(rt::MouseEvent& e) {
    const std::string name = targetName(e);
    if (name == "cheatBtn") {
        startTypedLevel();
    } else if (name == "backBtn") {
        goTo(SceneName::gameTitle);
        // The banner is hidden only on the way back; shop keeps it requested.
        sendAd(AppEvent::HIDE_BANNER);
    } else if (name == "shopBtn") {
        goTo(SceneName::shopPad);
    }
}

void GameSelect::keydown(rt::KeyboardEvent& e) {
    // Both Shift and P are needed; each such press flips the bar's visibility.
    if (!e.shiftKey() || e.keyCode() != kKeyP) return;
    if (auto bar = cheatBar()) bar->setVisible(!bar->visible());
}

rt::MovieClipPtr GameSelect::sbs() const { return body->getChildByName<rt::MovieClip>("sbs"); }

rt::MovieClipPtr GameSelect::cheatBar() const { return body->getChildByName<rt::MovieClip>("cheatBar"); }

// The text read as a number (parseNumber, then toInt): no number gives 0, a fraction is dropped.
void GameSelect::startTypedLevel() {
    auto bar = cheatBar();
    auto field = bar ? bar->getChildByName<rt::TextField>("tf") : nullptr;
    if (!field) return;
    const int n = rt::toInt(rt::parseNumber(field->text()));
    // Worked: "4" starts level 4, while "0", "abc" or a number above totalLvNum leaves the screen
    // as it is.
    if (n <= 0 || n > DataManager::totalLvNum) return;
    DataManager::lvNum = n;
    goTo(SceneName::level);
}

void GameSelect::goTo(const char* target) {
    // The target travels as a std::string inside rt::Any; the transition exists before this screen
    // is destroyed.
    GameManager::createScene(SceneName::passPad, rt::Any(std::string(target)));
    GameManager::distoryScene(SceneName::gameSelect);
}

}  // namespace game

RT_REGISTER_CLASS("UI.GameSelect", game::GameSelect)

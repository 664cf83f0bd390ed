#include "game/UI/ControlPad.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/App.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/media/SoundEngine.h"
#include "game/utils/GetObj.h"
#include "runtime/core/Number.h"
#include "runtime/display/FrameScripts.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/system/ApplicationDomain.h"
#include "runtime/system/Multitouch.h"

namespace game {

namespace {

// A volume above this is "sound on"; exactly half counts as off.
constexpr double kSoundOnAbove = 0.5;

// The key help shows the frame of the edition.
const bool keyHelpScriptRegistered = [] {
    rt::FrameScripts::add("Tolvadine_fla.vkInfo_206", 1, [](rt::MovieClip& help) { App::instance().twoFrame(help); });
    return true;
}();

// The key code a button's name carries after its first two characters
// ("kc73" gives 73); 0 when that is not a number.
int keyCodeOf(const std::string& name) {
    return name.size() < 2 ? 0 : rt::toInt(rt::parseNumber(std::string_view(name).substr(2)));
}

}  // namespace

ControlPad::ControlPad() { body = GetObj::byNameAs<rt::MovieClip>("ControlPadSkin"); }

template <class T>
std::shared_ptr<T> ControlPad::part(const char* name) const {
    auto found = body->getChildByName<T>(name);
    if (!found) throw std::runtime_error(std::string("ControlPadSkin: no child \"") + name + "\" of the kind needed");
    return found;
}

void ControlPad::showSoundState() {
    part<rt::MovieClip>("soundBtn")->gotoAndStop(SoundEngine::ins().getVol() > kSoundOnAbove ? 1 : 2);
}

void ControlPad::init(const rt::Any& data) {
    GameScene::init(data);
    body->addEventListener(rt::MouseEvent::CLICK, this, &ControlPad::mouseclick);
    // Key events must reach the stage, where the level listens for them.
    if (rt::Stage* stage = body->stage()) stage->setFocus(stage);
    showSoundState();
    part<rt::TextField>("lvNum")->setText(rt::intToString(DataManager::lvNum));
    part<rt::MovieClip>("soundBtn")->setButtonMode(true);
    part<rt::MovieClip>("gunIcon")->stop();
    part<rt::MovieClip>("bossHp")->setVisible(false);
    if (rt::Multitouch::supportsTouchEvents()) {
        touchModeOn();
        return;
    }
    // Without touch the keyboard alone drives the soldier: the stick and the
    // key buttons would only cover the level and take clicks that do nothing.
    part<rt::MovieClip>("arrTouchPad")->setVisible(false);
    part<rt::MovieClip>("vBtns")->setVisible(false);
}

void ControlPad::touchModeOn() {
    rt::Multitouch::setInputMode(rt::Multitouch::TOUCH_POINT);
    vbtns.emplace();
    auto keys = part<rt::MovieClip>("vBtns");
    for (int i = keys->numChildren() - 1; i >= 0; --i) {
        auto key = keys->getChildAt<rt::MovieClip>(i);
        if (!key) throw std::runtime_error("ControlPadSkin: vBtns holds something other than a key clip");
        auto button = std::make_shared<VTouchBtn>();
        button->init(key, keyCodeOf(key->name()));
        vbtns->push_back(button);
    }
    arrPad = std::make_shared<TouchPad>();
    arrPad->init(part<rt::MovieClip>("arrTouchPad"));
}

void ControlPad::mouseclick(rt::MouseEvent& e) {
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    if (!target) return;
    const std::string& name = target->name();
    if (name == "moreGameBtn") {
        GameManager::showA();
    } else if (name == "soundBtn") {
        SoundEngine& sound = SoundEngine::ins();
        sound.setVol(sound.getVol() > kSoundOnAbove ? 0 : 1, 0);
        showSoundState();
    } else if (name == "restartBtn") {
        DataManager::runningRestart = true;
    } else if (name == "returnBtn") {
        DataManager::runningReturn = true;
    }
}

void ControlPad::distory() {
    if (vbtns)
        for (auto it = vbtns->rbegin(); it != vbtns->rend(); ++it) (*it)->destroy();
    if (arrPad) arrPad->destroy();
    GameScene::distory();
    body->removeEventListener(rt::MouseEvent::CLICK, this, &ControlPad::mouseclick);
}

}  // namespace game

RT_REGISTER_CLASS("UI.ControlPad", game::ControlPad)

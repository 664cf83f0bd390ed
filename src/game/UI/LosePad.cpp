/*
 * Makes the lose screen on LosePadSkin, registered as UI.LosePad; going on closes this screen and
 * the level, then creates a level again.
 */
#include "game/UI/LosePad.h"

#include "game/App.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/SceneName.h"
#include "game/utils/GetObj.h"
#include "runtime/display/FrameScripts.h"
#include "runtime/system/ApplicationDomain.h"

namespace game {

namespace {

const bool skinScriptRegistered = [] {
    rt::FrameScripts::add("LosePadSkin", 1, [](rt::MovieClip& skin) { App::instance().twoFrame(skin); });
    return true;
}();

}  // namespace

LosePad::LosePad() : LevelEndPad(SceneName::losePad, "againBtn") {
    body = GetObj::byNameAs<rt::MovieClip>("LosePadSkin");
    // readCurrentData runs each time a LosePad is made, before it is shown.
    DataManager::readCurrentData();
}

void LosePad::goOn() {
    closeWithLevel();
    GameManager::createLevel();
}

}  // namespace game

RT_REGISTER_CLASS("UI.LosePad", game::LosePad)

#include "game/UI/WinPad.h"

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
    rt::FrameScripts::add("WinPadSkin", 1, [](rt::MovieClip& skin) { App::instance().twoFrame(skin); });
    return true;
}();

}  // namespace

WinPad::WinPad() : LevelEndPad(SceneName::winPad, "nextBtn") {
    body = GetObj::byNameAs<rt::MovieClip>("WinPadSkin");
    DataManager::saveCurrentData();
}

// Never shown after the last level, so the number stays within the levels.
void WinPad::goOn() {
    DataManager::lvNum += 1;
    closeWithLevel();
    GameManager::createLevel();
}

}  // namespace game

RT_REGISTER_CLASS("UI.WinPad", game::WinPad)

#include "Main.h"

#include <stdexcept>

#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/ImgAsset.h"
#include "game/SceneName.h"
#include "game/utils/GetObj.h"
#include "runtime/display/Stage.h"

namespace game {

Main::Main() { addEventListener(rt::Event::ADDED_TO_STAGE, this, &Main::init); }

void Main::init(rt::Event&) {
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &Main::init);
    assetLoaded();
}

void Main::assetLoaded() {
    DataManager::init();
    GameManager::ctn = std::static_pointer_cast<rt::MovieClip>(shared_from_this());
    ImgAsset::ins().initAndExecute([this] { imgLoaded(); });
    auto mask = GetObj::byNameAs<rt::MovieClip>("GMask");
    if (!mask) throw std::runtime_error("the content has no clip GMask");
    stage()->addChild(mask);
}

void Main::imgLoaded() { GameManager::createScene(SceneName::gameTitle); }

}  // namespace game

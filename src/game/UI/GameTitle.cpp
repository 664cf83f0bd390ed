#include "game/UI/GameTitle.h"

#include "game/utils/GetObj.h"
#include "runtime/system/ApplicationDomain.h"

namespace game {

GameTitle::GameTitle() { body = GetObj::byNameAs<rt::MovieClip>("TitleSkin"); }

}  // namespace game

RT_REGISTER_CLASS("UI.GameTitle", game::GameTitle)

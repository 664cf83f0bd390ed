#include "game/inGame/inGameObjs/GameBackGround.h"

namespace game {

void GameBackGround::init(ObjManager*, rt::SpritePtr) {}
void GameBackGround::update() {}
void GameBackGround::destroy() {}

}  // namespace game

#include "GameScene.h"

namespace game {

void GameScene::init(const rt::Any&) {}

void GameScene::distory() {}

}  // namespace game

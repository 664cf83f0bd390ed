#include "GameScene.h"

namespace game {

void GameScene::init(const std::string&) {}

void GameScene::distory() {}

}  // namespace game

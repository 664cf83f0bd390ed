/*
 * Base screen behaviour: init and distory do nothing, and targetName reads the instance name of
 * the event's display-object target.
 */
#include "GameScene.h"

#include "runtime/display/DisplayObject.h"

namespace game {

void GameScene::init(const rt::Any&) {}

void GameScene::distory() {}

std::string GameScene::targetName(const rt::Event& e) {
    const auto* target = e.targetAs<rt::DisplayObject>();
    return target ? target->name() : std::string();
}

}  // namespace game

#include "GameManager.h"

#include "game/SceneName.h"
#include "game/utils/GetObj.h"
#include "runtime/core/Trace.h"

namespace game {

namespace {

GameScenePtr registered(std::string_view name) {
    auto it = GameManager::scenes.find(name);
    return it == GameManager::scenes.end() ? nullptr : it->second;
}

}  // namespace

GameScenePtr GameManager::createScene(const std::string& name, const std::string& data) {
    GameScenePtr scene = GetObj::byNameAs<GameScene>("UI." + name);
    if (!scene || !scene->body) {
        rt::trace("GameManager: no screen class UI." + name);
        return nullptr;
    }
    ctn->addChild(scene->body);
    scene->init(data);
    scenes[name] = scene;
    if (GameScenePtr transition = registered(SceneName::passPad))
        ctn->setChildIndex(transition->body.get(), ctn->numChildren() - 1);
    return scene;
}

void GameManager::distoryScene(const std::string& name) {
    GameScenePtr scene = registered(name);
    if (!scene) {
        rt::trace("GameManager: no open screen " + name);
        return;
    }
    scene->distory();
    ctn->removeChild(scene->body.get());
    scenes[name] = nullptr;
}

}  // namespace game

/*
 * Implements the static scene manager. Screens are made by the class name "UI." + name, added to
 * ctn, initialised and then stored in scenes; levels are made as "inGame.Level" + n and held in
 * level. Every lookup goes through registered, which treats a missing name and a destroyed screen
 * (stored as null) alike. Failures are written to the trace log and end in null or no action; only
 * the constructor throws.
 */
#include "GameManager.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "game/App.h"
#include "game/DataManager.h"
#include "game/SceneName.h"
#include "game/app/event/AppEvent.h"
#include "game/utils/GetObj.h"
#include "runtime/core/Trace.h"

namespace game {

namespace {

constexpr std::uint32_t kDebugTextColor = 0xFF0000;

GameScenePtr registered(std::string_view name) {
    // The transparent comparator lets a string_view be looked up without building a std::string.
    auto it = GameManager::scenes.find(name);
    return it == GameManager::scenes.end() ? nullptr : it->second;
}

}  // namespace

GameManager::GameManager() { throw std::logic_error("GameManager是静态的"); }

void GameManager::initDebugTf(rt::DisplayObjectContainer& parent) {
    dbtf = std::make_shared<rt::TextField>();
    dbtf->setTextColor(kDebugTextColor);
    parent.addChild(dbtf);
}

void GameManager::showInfo(const std::string& text) {
    dbstr += text + "\n";
    dbtf->setText(dbstr);
}

void GameManager::getAFunc(std::function<void()> f) { aFunc = std::move(f); }

void GameManager::showA() {
    if (aFunc) aFunc();
}

void GameManager::distoryGame() {}

GameScenePtr GameManager::createScene(const std::string& name, const rt::Any& data) {
    // The body is checked as well, because a screen without a skin cannot be added to ctn.
    GameScenePtr scene = GetObj::byNameAs<GameScene>("UI." + name);
    if (!scene || !scene->body) {
        rt::trace("GameManager: no screen class UI." + name);
        return nullptr;
    }
    // The body is in the container before init runs, as GameScene requires for adding listeners.
    ctn->addChild(scene->body);
    scene->init(data);
    scenes[name] = scene;
    // Raising the transition screen after each add keeps it above any screen created while it is
    // open; when passPad itself is created, it is already last.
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
    // The entry is set to null rather than erased, so the name stays in the map and registered
    // reads it as absent.
    scenes[name] = nullptr;
}

void GameManager::createLevel() {
    // Every way into a level keeps the number within the levels; one that did
    // not would leave a black screen with nothing to click.
    const int wanted = DataManager::lvNum;
    // With totalLvNum 9, an lvNum of 0 opens level 1 and an lvNum of 12 opens level 9.
    DataManager::lvNum = std::clamp(wanted, 1, DataManager::totalLvNum);
    if (DataManager::lvNum != wanted)
        rt::trace("GameManager: no level " + std::to_string(wanted) + "; level " + std::to_string(DataManager::lvNum) +
                  " opens instead");
    const std::string className = "inGame.Level" + std::to_string(DataManager::lvNum);
    BaseLevelPtr made = GetObj::byNameAs<BaseLevel>(className);
    if (!made) {
        rt::trace("GameManager: no level class " + className);
        return;
    }
    // level is set before init, so code run from init can already reach this level through
    // GameManager::level.
    level = made;
    made->init();
    App::dispatcher()->sendMsg(AppEvent::AD_RECEVIE, AppEvent::CACHE_INSER_AD);
}

void GameManager::distoryLevel() {
    // The local copy keeps the level alive through distory even if distory clears
    // GameManager::level.
    BaseLevelPtr current = level;
    if (!current) {
        rt::trace("GameManager: no level to destroy");
        return;
    }
    current->distory();
    level = nullptr;
}

}  // namespace game

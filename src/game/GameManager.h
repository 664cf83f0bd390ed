#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/GameScene.h"
#include "game/VarAllLevel.h"
#include "game/inGame/BaseLevel.h"
#include "runtime/core/Any.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace game {

// The scene manager: the game container, the open screens by scene name and
// the current level. Screens and the level reach one another only through it.
// Static only: constructing one throws.
class GameManager {
public:
    // Throws std::logic_error("GameManager是静态的").
    GameManager();

    // True while the open screen accepts a banner; a banner that arrives while
    // it is false is hidden again.
    static inline bool isShowBanner = false;
    // The more-games function that showA runs; none is registered.
    static inline std::function<void()> aFunc;
    // The open screens; a destroyed screen leaves its name with no screen.
    static inline std::map<std::string, GameScenePtr, std::less<>> scenes;
    // The game container on the stage: the parent of every screen and of the
    // level. Set by the start-up before anything is shown.
    static inline rt::MovieClipPtr ctn;
    // The current level, or null between levels.
    static inline BaseLevelPtr level;
    static inline VarAllLevel vl;
    // The debug overlay and its text.
    static inline std::shared_ptr<rt::TextField> dbtf;
    static inline std::string dbstr;

    // A red debug text field on top of `parent`.
    static void initDebugTf(rt::DisplayObjectContainer& parent);
    // Adds a line to the debug text field; initDebugTf must have run.
    static void showInfo(const std::string& text);
    static void getAFunc(std::function<void()> f);
    static void showA();
    // Nothing to tear down: the game ends with the application.
    static void distoryGame();

    // Makes the screen class "UI." + name, puts its body on top of the
    // container, initialises it with `data` and registers it; a transition
    // screen that is open stays on top. An unknown class is reported to the
    // trace log and answers null.
    static GameScenePtr createScene(const std::string& name, const rt::Any& data = {});
    // Destroys the registered screen; an unregistered name is reported and ignored.
    static void distoryScene(const std::string& name);
    // Makes "inGame.Level" + DataManager::lvNum, starts it, then asks for an
    // interstitial to be prepared. An unknown class is reported and ignored.
    static void createLevel();
    // Destroys the current level; without one it is reported and ignored.
    static void distoryLevel();
};

}  // namespace game

/*
 * Runs one level: readMapInfo checks the layout clip, builds the world container and a new
 * ObjManager over it, and turns the layout's markers into objects through the kMarkerKinds table
 * before it wires the listeners and the control screen. Each frame runs the update, a render pass
 * every kRenderPeriod frames, and checkState. checkState either swaps the frame handler for the
 * win or lose animation, or tears the level down for a restart or a return. The static flags of
 * DataManager are the shared state that ends a run, and the two listener methods are handed to the
 * object manager as callbacks.
 */
#include "game/inGame/BaseLevel.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/SceneName.h"
#include "game/SndAsset.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/media/SoundEngine.h"
#include "game/tools/KeyInfo.h"
#include "game/tools/KeyState.h"
#include "game/utils/GetObj.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"

namespace game {

namespace {

constexpr std::uint32_t kCheatKey = 79;  // O, with Shift
constexpr const char* kCornerMarker = "br";
constexpr const char* kPlayerMarker = "Plr";
constexpr int kBossMusicRestartMs = 8000;

using MakeFromMarker = void (*)(ObjManager&, const rt::MovieClipPtr&);

// One row of the marker table: a layout class name and the ObjManager call that builds its object
// from the marker clip.
struct MarkerKind {
    const char* className;
    MakeFromMarker make;
};

// The marker classes in the order they are tested: the first that fits makes
// its object.
const MarkerKind kMarkerKinds[] = {
    {kPlayerMarker, [](ObjManager& m, const rt::MovieClipPtr& c) { m.createPlayer(c); }},
    {"Lr", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createLand(c, false); }},
    {"Lr2", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createLand(c, true); }},
    {"Fm", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createFootman(c); }},
    {"Trr", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createThrower(c); }},
    {"Rkm", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createRocketMan(c); }},
    {"Sdm", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createShieldMan(c); }},
    {"Stm", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createShootMan(c); }},
    {"Mtm", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createMortarMan(c); }},
    {"Frm", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createFireMan(c); }},
    {"Bfm", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createBitFootMan(c); }},
    {"Smr", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createSmallRobot(c); }},
    {"Frb", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createFlyRobot(c); }},
    {"Etk", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createTank(c); }},
    {"Arp", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createAirplane(c); }},
    {"Bkr", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createBunker(c); }},
    {"Drm", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createDrum(c); }},
    {"Drm2", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createDrum2(c); }},
    {"Itb", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createItemBox(c); }},
    {"Rbs", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createRobotShooter(c); }},
    {"Nal", [](ObjManager& m, const rt::MovieClipPtr& c) { m.createNail(c); }},
};

}  // namespace

BaseLevel::BaseLevel() = default;

BaseLevel::~BaseLevel() = default;

// init and mapDecoded only pass control on, so a level class can override either one to act before
// or after readMapInfo.
void BaseLevel::init() { mapDecoded(); }

void BaseLevel::mapDecoded() { readMapInfo(); }

void BaseLevel::readMapInfo() {
    const int levelNumber = DataManager::lvNum;
    // Order matters here: the layout is checked before the world container exists, the container
    // goes to index 0 beneath the other children, and the level rectangle is set before makeObjs
    // runs.
    lvdata = GetObj::byNameAs<rt::MovieClip>("Body" + std::to_string(levelNumber));
    validateLayout(levelNumber);
    body = std::make_shared<rt::MovieClip>();
    DataManager::resetLevelData();
    KeyState::ins().resetKey();
    GameManager::ctn->addChild(body);
    GameManager::ctn->setChildIndex(body.get(), 0);
    objm = newObjManager();
    // Both callbacks capture this, so they may only run while this level is alive.
    objm->init(body, [this] { addMainListener(); }, [this] { removeMainListener(); }, ad);
    const auto corner = lvdata->getChildByName<rt::DisplayObject>(kCornerMarker);
    // The corner marker's position is the far corner of the world: a marker at (3200, 480) gives a
    // 3200 by 480 rectangle from the origin.
    objm->lvRect = rt::Rectangle(0, 0, corner->x(), corner->y());
    makeObjs();
    finalInit();
    addMainListener();
    const GameScenePtr controls = GameManager::createScene(SceneName::ctrlPad);
    // createScene may give null, and then the object manager receives a null control pad.
    _ctrlPad = controls ? controls->body : nullptr;
    objm->getCtrlPad(_ctrlPad);
}

// Checked before anything is built, so a faulty layout leaves nothing behind.
void BaseLevel::validateLayout(int levelNumber) const {
    const std::string layoutName = "Body" + std::to_string(levelNumber);
    if (!lvdata) throw std::runtime_error("level " + std::to_string(levelNumber) + ": no layout class " + layoutName);
    if (!lvdata->getChildByName<rt::DisplayObject>(kCornerMarker))
        throw std::runtime_error("layout " + layoutName + " has no corner marker \"" + kCornerMarker + "\"");
    // Only one player marker is required, and the scan returns at the first child that fits.
    for (int i = 0; i < lvdata->numChildren(); ++i)
        if (GetObj::fitClass(lvdata->getChildAt<rt::MovieClip>(i).get(), kPlayerMarker, ad)) return;
    throw std::runtime_error("layout " + layoutName + " has no player marker " + kPlayerMarker);
}

// From the last child down, so a removal never shifts a child still to come.
void BaseLevel::makeObjs() {
    for (int i = lvdata->numChildren() - 1; i >= 0; --i) {
        const auto marker = lvdata->getChildAt<rt::MovieClip>(i);
        // A null here, a child that is not a movie clip, is skipped and stays in the layout.
        if (!marker) continue;
        makeObj(marker);
        // Removed even when no marker kind fits it.
        lvdata->removeChild(marker.get());
    }
}

void BaseLevel::makeObj(const rt::MovieClipPtr& marker) {
    // Table order decides: the first row whose class fits builds the object, and a marker that
    // fits no row builds nothing.
    for (const MarkerKind& kind : kMarkerKinds) {
        if (GetObj::fitClass(marker.get(), kind.className, ad)) {
            kind.make(*objm, marker);
            return;
        }
    }
}

void BaseLevel::finalInit() { objm->finalInit(); }

void BaseLevel::addMainListener() {
    // Each registration here is matched in removeMainListener with the same event, target and
    // handler, which is what lets the removal find it.
    body->addEventListener(rt::Event::ENTER_FRAME, this, &BaseLevel::onframe);
    // A world off the stage (a test's) gets no keys.
    if (rt::Stage* stage = body->stage()) {
        stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &BaseLevel::keydown);
        // A second KEY_DOWN handler, so the Shift+O check runs apart from the key state update.
        stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &BaseLevel::useCheat);
        stage->addEventListener(rt::KeyboardEvent::KEY_UP, this, &BaseLevel::keyup);
    }
    body->addEventListener(rt::MouseEvent::MOUSE_DOWN, &KeyState::ins(), &KeyState::mousedown);
    body->addEventListener(rt::MouseEvent::MOUSE_UP, &KeyState::ins(), &KeyState::mouseup);
    if (rt::Stage* stage = body->stage()) stage->setFocus(stage);
}

void BaseLevel::removeMainListener() {
    body->removeEventListener(rt::Event::ENTER_FRAME, this, &BaseLevel::onframe);
    if (rt::Stage* stage = body->stage()) {
        stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, &BaseLevel::keydown);
        stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, &BaseLevel::useCheat);
        stage->removeEventListener(rt::KeyboardEvent::KEY_UP, this, &BaseLevel::keyup);
    }
    body->removeEventListener(rt::MouseEvent::MOUSE_DOWN, &KeyState::ins(), &KeyState::mousedown);
    body->removeEventListener(rt::MouseEvent::MOUSE_UP, &KeyState::ins(), &KeyState::mouseup);
}

void BaseLevel::keydown(rt::KeyboardEvent& e) {
    KeyState::ins().keydown(KeyInfo(e.keyCode(), e.charCode(), e.shiftKey(), e.altKey()));
}

void BaseLevel::keyup(rt::KeyboardEvent& e) {
    KeyState::ins().keyup(KeyInfo(e.keyCode(), e.charCode(), e.shiftKey(), e.altKey()));
}

void BaseLevel::onframe(rt::Event&) {
    gameLogic();
    render();
    checkState();
}

void BaseLevel::gameLogic() { objm->loopAction(); }

void BaseLevel::render() {
    // Increments before comparing: with kRenderPeriod 2, rc goes to 1 (skip), then to 2 (render,
    // reset to 0), so every second frame renders.
    if (++rc != kRenderPeriod) return;
    rc = 0;
    objm->render();
}

void BaseLevel::useCheat(rt::KeyboardEvent& e) {
    if (e.shiftKey() && e.keyCode() == kCheatKey) objm->cheatAction();
}

// Only the first flag found set acts; the flags stay set until the next set-up.
void BaseLevel::checkState() {
    if (DataManager::gameWin) {
        // Only raises the stored pass count, so replaying an earlier level leaves a higher passNum
        // intact.
        if (DataManager::lvNum > DataManager::passNum) DataManager::uploadPassNum(DataManager::lvNum);
        DataManager::saveCurrentData();
        removeMainListener();
        GameManager::distoryScene(SceneName::ctrlPad);
        // onframe is already removed, so checkState does not run again while the win flag stays
        // set.
        body->addEventListener(rt::Event::ENTER_FRAME, this, &BaseLevel::playWin);
    } else if (DataManager::gameLose) {
        removeMainListener();
        DataManager::saveCurrentData();
        GameManager::distoryScene(SceneName::ctrlPad);
        body->addEventListener(rt::Event::ENTER_FRAME, this, &BaseLevel::playLose);
    } else if (DataManager::runningRestart) {
        // leaveRun destroys this level, and createLevel follows it with no member of this object
        // read in between.
        leaveRun();
        GameManager::createLevel();
    } else if (DataManager::runningReturn) {
        leaveRun();
        GameManager::createScene(SceneName::gameSelect);
    }
}

// Drops the run's coins and kills and destroys this level: nothing of it may
// be touched afterwards.
void BaseLevel::leaveRun() {
    removeMainListener();
    DataManager::readCurrentData();
    GameManager::distoryScene(SceneName::ctrlPad);
    GameManager::distoryLevel();
}

// In step with the render passes of the run, whose counter it goes on with.
void BaseLevel::playWin(rt::Event&) {
    // Goes on from rc's value at the winning frame, so playWinToEnd is asked only on render
    // frames, in step with the run's rendering.
    if (++rc != kRenderPeriod) return;
    rc = 0;
    // A false answer keeps this handler for the next frame, and the first true answer ends the
    // animation.
    if (!objm->playWinToEnd()) return;
    body->removeEventListener(rt::Event::ENTER_FRAME, this, &BaseLevel::playWin);
    // On the last level the level is destroyed before the final screen opens; otherwise it stays
    // beneath the win screen.
    if (DataManager::lvNum == DataManager::totalLvNum) {
        GameManager::distoryLevel();
        GameManager::createScene(SceneName::finalPad);
    } else {
        GameManager::createScene(SceneName::winPad);
    }
}

void BaseLevel::playLose(rt::Event&) {
    // Unlike playWin, this asks on every frame, not only on render frames.
    if (!objm->playDieToEnd()) return;
    body->removeEventListener(rt::Event::ENTER_FRAME, this, &BaseLevel::playLose);
    GameManager::createScene(SceneName::losePad);
}

void BaseLevel::distory() {
    if (objm) objm->distory();
    objm = nullptr;
    if (!body) return;  // the set-up stopped before the world was made
    // From the last index down, so each removal leaves the indices still to come unchanged.
    for (int i = body->numChildren() - 1; i >= 0; --i) body->removeChildAt(i);
    GameManager::ctn->removeChild(body.get());
}

std::shared_ptr<ObjManager> BaseLevel::newObjManager() { return std::make_shared<ObjManager>(); }

// NaN without a soldier, so that no trigger fires.
double BaseLevel::soldierX() const {
    // Every comparison with NaN is false, so a trigger such as soldierX() > 500 does not fire
    // while the list is empty.
    return objm->_ps.empty() ? std::numeric_limits<double>::quiet_NaN() : objm->_ps.front()->x;
}

void BaseLevel::playMusic(std::string_view name, int restartMs) {
    SoundEngine::ins().fastLoopPlay(SndAsset::ins().snd(name), restartMs);
}

void BaseLevel::lockForBoss() {
    objm->lockCurrentScreen();
    // The boss music loops from 8000 ms.
    playMusic("BossBgm1", kBossMusicRestartMs);
}

}  // namespace game

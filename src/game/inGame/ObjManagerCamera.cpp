#include "game/inGame/ObjManager.h"

#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/GameManager.h"
#include "game/inGame/inGameObjs/GameBackGround.h"
#include "game/inGame/inGameObjs/Player.h"
#include "runtime/core/Random.h"

// The camera: it moves the world container over the level, keeps lvRect and
// screenRect, shakes the picture, and runs the render pass.
namespace game {

namespace {

// The share of the remaining distance the camera covers per render pass.
constexpr double kEasing = 0.1;
// The backdrop: opaque black.
constexpr std::uint32_t kBlack = 0;

// The container position that puts the soldier in the middle of the screen,
// kept inside lvRect. The right and bottom bounds are tested first, so bounds
// smaller than the screen line up with the screen's right and bottom edges.
// Without a soldier the target stays where it is.
void aimAtSoldier(ObjManager& m) {
    if (m._ps.empty()) return;
    const Player& soldier = *m._ps[0];
    m.cx = ObjManager::kScreenWidth / 2 - soldier.x;
    m.cy = ObjManager::kScreenHeight / 2 - soldier.y;
    if (m.cx < ObjManager::kScreenWidth - m.lvRect.right()) m.cx = ObjManager::kScreenWidth - m.lvRect.right();
    else if (m.cx > -m.lvRect.left()) m.cx = -m.lvRect.left();
    if (m.cy < ObjManager::kScreenHeight - m.lvRect.bottom()) m.cy = ObjManager::kScreenHeight - m.lvRect.bottom();
    else if (m.cy > -m.lvRect.top()) m.cy = -m.lvRect.top();
}

// screenRect follows the target, not the eased container. It is tested
// against the world's origin, not lvRect's corner: inside the clamp this only
// matters for bounds smaller than the screen.
void followTarget(ObjManager& m) {
    rt::Rectangle& screen = m.screenRect;
    screen.x = -m.cx;
    screen.y = -m.cy;
    if (screen.left() < 0) screen.x = 0;
    else if (screen.right() > m.lvRect.right()) screen.x = m.lvRect.right() - screen.width;
    if (screen.top() < 0) screen.y = 0;
    else if (screen.bottom() > m.lvRect.bottom()) screen.y = m.lvRect.bottom() - screen.height;
}

// A random offset in [-span / 2, span / 2) on each axis, one draw per axis.
// It is not taken back: the easing of the next passes fades it.
void jolt(rt::DisplayObject& ctn, double span) {
    ctn.setX(ctn.x() + rt::mathRandom() * span - span * 0.5);
    ctn.setY(ctn.y() + rt::mathRandom() * span - span * 0.5);
}

// The strong shake decays: 29 shaken passes from ±14.5 px down to ±0.5 px,
// and the 30th ends it.
void strongShakeStep(ObjManager& m) {
    if (m.shakeCtr.countToTime()) {
        m.scrShaking = false;
        return;
    }
    jolt(*m._ctn, m.shakeCtr.tt - m.shakeCtr.ct);
}

// The small shake keeps its amplitude: 9 shaken passes, and the 10th ends it.
void smallShakeStep(ObjManager& m) {
    if (m.smsCtr.countToTime()) {
        m.smaleShaking = false;
        return;
    }
    jolt(*m._ctn, m.smsPow * 2);
}

}  // namespace

void ObjManager::finalInit() {
    aimAtSoldier(*this);
    // No easing at the start: the first picture shows the soldier in place.
    _ctn->setX(cx);
    _ctn->setY(cy);
    _bg = std::make_shared<GameBackGround>();
    cvs = std::make_shared<rt::BitmapData>(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight), false,
                                           kBlack);
    cvscreem = std::make_shared<rt::Bitmap>(cvs, "auto", false);
    // The level put its world at index 0 already; the backdrop goes beneath it.
    GameManager::ctn->addChildAt(cvscreem, 0);
    _bg->init(this, _ctn);
}

void ObjManager::render() {
    // From the end, holding each object: an effect removes itself in its render.
    for (std::size_t i = _loopers.size(); i-- > 0;) {
        if (i >= _loopers.size()) continue;
        const std::shared_ptr<BaseObject> object = _loopers[i];
        object->render();
    }
    ctnPosiUpdate();
    if (_bg) _bg->update();
    padInfoUpdate();
}

void ObjManager::ctnPosiUpdate() {
    aimAtSoldier(*this);
    followTarget(*this);
    _ctn->setX(_ctn->x() + (cx - _ctn->x()) * kEasing);
    _ctn->setY(_ctn->y() + (cy - _ctn->y()) * kEasing);
    // A small shake started during a strong one waits for it to end.
    if (scrShaking) strongShakeStep(*this);
    else if (smaleShaking) smallShakeStep(*this);
}

void ObjManager::shakeScreen() {
    scrShaking = true;
    shakeCtr.ct = 0;
}

void ObjManager::smaleShakeScreen(double pow) {
    smsPow = pow;
    smsCtr.ct = 0;
    smaleShaking = true;
}

void ObjManager::lockCurrentScreen() {
    // A second lock saves the locked screen; the layouts never lock twice.
    worldRect = lvRect;
    lvRect = screenRect;
}

void ObjManager::unlockScreen() {
    // The tank unlocks when destroyed, also when it never locked.
    if (worldRect) lvRect = *worldRect;
}

}  // namespace game

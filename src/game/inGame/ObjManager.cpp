/*
 * Sets up, drives and tears down the world of one level run. init must come first: it keeps the
 * container and the camera's start, then arrayInit empties every list and makes the guns and
 * bullet pools. loopAction walks the lists backward, so an object can remove itself during a walk.
 * distoryObj then strips that object from each list it joined. distory frees only what finalInit
 * made.
 */
#include "game/inGame/ObjManager.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "game/CastData.h"
#include "game/DataManager.h"
#include "game/inGame/inGameObjs/GameBackGround.h"
#include "game/inGame/inGameObjs/IBlocker.h"
#include "game/inGame/inGameObjs/LoopMovie.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/Toucher.h"
#include "game/inGame/inGameObjs/bullets/BaseBullet.h"
#include "game/inGame/inGameObjs/bullets/BltCreator.h"
#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"
#include "game/inGame/inGameObjs/guns/FlameThrower.h"
#include "game/inGame/inGameObjs/guns/Grenade.h"
#include "game/inGame/inGameObjs/guns/LazerGun.h"
#include "game/inGame/inGameObjs/guns/MachineGun.h"
#include "game/inGame/inGameObjs/guns/Pistol.h"
#include "game/inGame/inGameObjs/guns/ShotGun.h"
#include "game/inGame/inGameObjs/guns/SubMachineGun.h"

namespace game {

namespace {

// Visits the elements from the last to the first. The length is read once and
// the element is read again at each index, held while it runs: an element may
// remove itself, and one appended meanwhile waits for the next walk. The
// bounds test only matters if a visit removed more than itself.
template <class List, class Visit>
void walkBackward(const List& list, Visit visit) {
    // The test runs before the decrement, so for a size of 3, i takes 2, 1 and 0. An empty list
    // makes no pass, and the unsigned i never wraps.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) continue;
        const auto element = list[i];
        visit(*element);
    }
}

template <class List, class Same>
void removeFirst(List& list, Same same) {
    // Only the first match is erased, and an absent element leaves the list as it is.
    auto found = std::find_if(list.begin(), list.end(), same);
    if (found != list.end()) list.erase(found);
}

}  // namespace

ObjManager::ObjManager() = default;

ObjManager::~ObjManager() = default;

void ObjManager::init(rt::MovieClipPtr ctn, std::function<void()> start, std::function<void()> stop,
                      const rt::ApplicationDomain* domain) {
    // The check comes before any member is written, so a throw leaves the manager unchanged.
    if (!ctn) throw std::invalid_argument("ObjManager::init: no world container");
    startFunc = std::move(start);
    stopFunc = std::move(stop);
    _ctn = std::move(ctn);
    // The camera target starts at the container's own position instead of NaN.
    cx = _ctn->x();
    cy = _ctn->y();
    lvad = domain;
    screenRect = rt::Rectangle(0, 0, kScreenWidth, kScreenHeight);
    arrayInit();
}

void ObjManager::arrayInit() {
    _readyDelete.clear();
    // Assigning a new LandMng replaces the contents and keeps the member's address, which bodies
    // hold.
    _land = LandMng();
    _loopers.clear();
    _mvs.clear();
    _ps.clear();
    _rigis.clear();
    _blockers.clear();
    _touchers.clear();
    _beBlocker.clear();
    _bullets.clear();
    _enms.clear();
    _enmblt.clear();
    // Entry i takes record i of the gun table and ownership flag gunAble[i], so the order here
    // fixes each gun's id.
    _guns = {std::make_shared<Pistol>(),    std::make_shared<SubMachineGun>(), std::make_shared<FlameThrower>(),
             std::make_shared<ShotGun>(),   std::make_shared<MachineGun>(),    std::make_shared<LazerGun>(),
             std::make_shared<Grenade>()};
    // If DataManager's gun count changes, the build stops until this list matches it.
    static_assert(DataManager::kGunCount == 7, "one ownership entry per gun");
    for (std::size_t i = 0; i < _guns.size(); ++i)
        _guns[i]->gunInit(this, CastData::ins().gun.data(i), DataManager::gunAble[i]);
    // The pistol is made current whether or not it is owned.
    cntGun = _guns[0];
    blt1Creator = std::make_shared<BltCreator>("blt1");
    blt2Creator = std::make_shared<BltCreator>("blt2");
    blt3Creator = std::make_shared<BltCreator>("blt3");
    bltcs = {blt1Creator, blt2Creator, blt3Creator};
}

void ObjManager::getCtrlPad(rt::MovieClipPtr pad) { _ctrlPad = std::move(pad); }

void ObjManager::loopAction() {
    walkBackward(_guns, [](BaseGun& gun) {
        // Guns that are not owned do not act.
        if (gun.able) gun.gunAction();
    });
    walkBackward(_ps, [](Player& player) { player.readKey(); });
    walkBackward(_loopers, [](BaseObject& object) { object.loopAction(); });
    walkBackward(_rigis, [](BaseObject& body) { body.beforeWorld(); });
    // Every body finishes beforeWorld before any body runs worldEffect. Terrain is checked only
    // after the blockers have pushed.
    walkBackward(_rigis, [](BaseObject& body) { body.worldEffect(); });
    walkBackward(_blockers, [](IBlocker& blocker) { blocker.blockerAction(); });
    walkBackward(_rigis, [](BaseObject& body) { body.checkLand(); });
    walkBackward(_touchers, [](Toucher& toucher) { toucher.toucherAction(); });
    walkBackward(_loopers, [](BaseObject& object) { object.updatePosi(); });
    // This is tested after all passes, so a soldier killed this frame loses the game in the same
    // frame. With no soldier, nothing is lost.
    if (!_ps.empty() && _ps[0]->die) DataManager::gameLose = true;
}

void ObjManager::distoryObj(BaseObject& obj) {
    // The last list entry may be the last owner; the object must last the call.
    const std::shared_ptr<rt::Object> keep = obj.weak_from_this().lock();
    // A skin never put into a container, or taken out already, is left as it is.
    if (obj.skin && obj.skin->parent()) obj.skin->parent()->removeChild(obj.skin.get());
    // Runs after the skin leaves its container and while the object is still in every list.
    obj.distory();

    // Comparing addresses as BaseObject* lets one predicate match the object in each typed list.
    const auto isObj = [&obj](const auto& element) { return static_cast<const BaseObject*>(element.get()) == &obj; };
    removeFirst(_enmblt, isObj);
    removeFirst(_enms, isObj);
    removeFirst(_bullets, isObj);
    removeFirst(_beBlocker, isObj);
    removeFirst(_touchers, isObj);
    // IBlocker is a separate base whose address can differ from the object's, so dynamic_cast
    // finds it. Objects that are not blockers skip this list.
    if (const IBlocker* blocker = dynamic_cast<const IBlocker*>(&obj))
        removeFirst(_blockers, [blocker](const auto& element) { return element.get() == blocker; });
    removeFirst(_rigis, isObj);
    removeFirst(_ps, isObj);
    removeFirst(_mvs, isObj);
    removeFirst(_loopers, isObj);
}

void ObjManager::makeFinalImg(const rt::MovieClipPtr&) {}

void ObjManager::distory() {
    // _bg, cvs and cvscreem are made only in finalInit, so before it they are null and skipped.
    if (_bg) _bg->destroy();
    if (cvs) cvs->dispose();
    // The backdrop leaves its container only if it is still in one.
    if (cvscreem && cvscreem->parent()) cvscreem->parent()->removeChild(cvscreem.get());
}

}  // namespace game

#include "game/inGame/ObjManager.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/DataManager.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/inGame/inGameObjs/guns/BaseGun.h"
#include "runtime/core/Number.h"
#include "runtime/display/TextField.h"

// The head-up display and the play services the combatants and the level call:
// gun switching, grenades, coins and kills, the boss bar, the end animations.
namespace game {

namespace {

// The caps keep the counts within the display's five and four digits.
constexpr std::int64_t kMaxCoins = 99999;
constexpr std::int64_t kMaxKills = 9999;
// The pistol never runs out.
constexpr int kPistolId = 1;
const char* const kEndless = "∞";
// One pixel of health bar per 100 health; the frame is 8 pixels wider.
constexpr double kHpPerPixel = 100;
constexpr double kHpFrameMargin = 8;
constexpr double kWinFadeStep = 0.05;

// A child of the control screen's skin by name; a clear error when the skin lacks it.
template <class T>
std::shared_ptr<T> hudPart(const rt::MovieClip& pad, const char* name) {
    auto part = pad.getChildByName<T>(name);
    if (!part) throw std::runtime_error(std::string("ControlPadSkin: no child \"") + name + "\" of the kind needed");
    return part;
}

void setText(const rt::MovieClip& pad, const char* name, std::string text) {
    hudPart<rt::TextField>(pad, name)->setText(std::move(text));
}

std::string ammunitionText(const BaseGun& gun) {
    if (gun.id == kPistolId) return kEndless;
    return rt::intToString(gun.cblt) + "/" + rt::intToString(gun.tblt);
}

int addCapped(int count, int n, std::int64_t cap) {
    return static_cast<int>(std::min(std::int64_t{count} + n, cap));
}

// The icon and the gun in the soldier's hands follow the current gun.
void showCurrentGun(const ObjManager& m) {
    if (m._ctrlPad) hudPart<rt::MovieClip>(*m._ctrlPad, "gunIcon")->gotoAndStop(m.cntGun->id);
    if (!m._ps.empty()) m._ps[0]->fitGunIcon();
}

}  // namespace

void ObjManager::padInfoUpdate() {
    // The level hands the skin over before the first render pass.
    if (!_ctrlPad) return;
    const rt::MovieClip& pad = *_ctrlPad;
    setText(pad, "bulletNum", ammunitionText(*cntGun));
    if (!_ps.empty()) {
        const Player& soldier = *_ps[0];
        setText(pad, "tBulletNum", rt::intToString(soldier.tblt));
        hudPart<rt::MovieClip>(pad, "hpStick")->setWidth(soldier.hp / kHpPerPixel);
        hudPart<rt::MovieClip>(pad, "hpBase")->setWidth(soldier.thp / kHpPerPixel + kHpFrameMargin);
    }
    setText(pad, "coinNum", rt::intToString(DataManager::coinNum));
    setText(pad, "killNum", rt::intToString(DataManager::killNum));
    // A dead boss stays on the bar, empty: the bar's reference keeps it readable.
    if (cntBoss) {
        const double left = std::max(cntBoss->cntHpPar(), 0.0);
        hudPart<rt::MovieClip>(*hudPart<rt::MovieClip>(pad, "bossHp"), "stick")->setScaleX(left);
    }
}

void ObjManager::setCntBoss(const std::shared_ptr<Enimy>& boss) {
    cntBoss = boss;
    if (_ctrlPad) hudPart<rt::MovieClip>(*_ctrlPad, "bossHp")->setVisible(true);
}

void ObjManager::cancleBoss() {
    cntBoss = nullptr;
    if (_ctrlPad) hudPart<rt::MovieClip>(*_ctrlPad, "bossHp")->setVisible(false);
}

void ObjManager::cheatAction() {
    if (_ps.empty()) return;
    _ps[0]->hp = _ps[0]->thp;
}

void ObjManager::addCoin(int n) { DataManager::coinNum = addCapped(DataManager::coinNum, n, kMaxCoins); }

void ObjManager::addKill(int n) { DataManager::killNum = addCapped(DataManager::killNum, n, kMaxKills); }

void ObjManager::plrBackPow() {
    if (!_ps.empty()) _ps[0]->shootbackpow();
}

void ObjManager::nextGun() {
    const int count = static_cast<int>(_guns.size());
    // Guns not owned are passed over. A damaged save may own none: one full
    // turn then comes back to the current gun.
    for (int step = 0; step < count; ++step) {
        cntGun = _guns[cntGun->id + 1 > count ? 0 : cntGun->id];
        showCurrentGun(*this);
        if (cntGun->able) return;
    }
}

void ObjManager::prevGun() {
    const int count = static_cast<int>(_guns.size());
    for (int step = 0; step < count; ++step) {
        cntGun = _guns[cntGun->id - 1 < 1 ? count - 1 : cntGun->id - 2];
        showCurrentGun(*this);
        if (cntGun->able) return;
    }
}

void ObjManager::setGunTo(int id) {
    // Ownership is not looked at: a gun that runs dry falls back to the pistol.
    cntGun = _guns.at(id - 1);
    showCurrentGun(*this);
}

bool ObjManager::giveBullet(int n) {
    if (_ps.empty() || _ps[0]->tblt < n) return false;
    _ps[0]->tblt -= n;
    return true;
}

bool ObjManager::playWinToEnd() {
    if (_ps.empty()) return true;
    rt::Sprite& skin = *_ps[0]->skin;
    skin.setAlpha(skin.alpha() - kWinFadeStep);
    return skin.alpha() <= 0;
}

bool ObjManager::playDieToEnd() { return _ps.empty() || _ps[0]->playDieToEnd(); }

}  // namespace game

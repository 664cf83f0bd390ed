#include "game/UI/ShopPad.h"

#include <string_view>

#include "game/App.h"
#include "game/CastData.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/SceneName.h"
#include "game/app/event/AppEvent.h"
#include "game/utils/GetObj.h"
#include "runtime/core/Number.h"
#include "runtime/display/TextField.h"
#include "runtime/system/ApplicationDomain.h"

namespace game {

namespace {

constexpr int kFirstGunOnSale = 3;
// Where a gun buy button's name holds the gun id: "gunBtn3".
constexpr std::size_t kGunIdAt = 6;

// A page may lack a field the other page has: writing to it does nothing.
void setText(const rt::DisplayObjectContainer& parent, const std::string& name, std::string text) {
    if (auto field = parent.getChildByName<rt::TextField>(name)) field->setText(std::move(text));
}

std::string otherField(std::string_view field) { return CastData::ins().other[field].text(); }

int otherInt(std::string_view field) { return CastData::ins().other[field].toInt(); }

void sendAd(std::string_view request) { App::dispatcher()->sendMsg(AppEvent::AD_RECEVIE, request); }

// An int field changed in doubles and brought back to an int that wraps: a
// count read from an edited save cannot overflow.
void addTo(int& field, double amount) { field = rt::toInt(field + amount); }

}  // namespace

ShopPad::ShopPad() { body = GetObj::byNameAs<rt::MovieClip>("ShopSkin"); }

void ShopPad::init(const rt::Any& data) {
    GameScene::init(data);
    App::instance().twoFrame(*body);
    body->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ShopPad::useShopPad);
    if (auto pad = shopPad()) {
        pad->gotoAndStop(1);
        pad->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ShopPad::buyGoods);
    }
    updateGraphic1();
    GameManager::isShowBanner = true;
    sendAd(AppEvent::BANNER_AD);
}

void ShopPad::distory() {
    GameScene::distory();
    DataManager::saveCurrentData();
    body->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ShopPad::useShopPad);
    if (auto pad = shopPad()) pad->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ShopPad::buyGoods);
}

void ShopPad::useShopPad(rt::MouseEvent& e) {
    const std::string name = targetName(e);
    auto pad = shopPad();
    if (name == "nextBtn") {
        startNextLevel();
    } else if (name == "backBtn") {
        goTo(SceneName::gameSelect);
    } else if (name == "pageBtn1" && pad) {
        pad->gotoAndStop(1);
        updateGraphic1();
    } else if (name == "pageBtn2" && pad) {
        pad->gotoAndStop(2);
        updateGraphic2();
    }
}

// Nothing tests what is already owned or caps what is held: the owned mark
// lies over a gun's buy button and takes the press in its place.
void ShopPad::buyGoods(rt::MouseEvent& e) {
    const std::string name = targetName(e);
    const std::string prefix = name.substr(0, 3);
    if (prefix == "gun") {
        buyGun(name);
    } else if (prefix == "hlp") {
        if (useCoinAble(otherInt("buyHpCost"))) {
            DataManager::hp += otherInt("buyHpAdd");
            updateGraphic2();
        }
    } else if (prefix == "def") {
        if (useCoinAble(otherInt("buyDfCost"))) {
            DataManager::df += otherInt("buyDfAdd");
            updateGraphic2();
        }
    } else if (prefix == "gre") {
        if (useCoinAble(otherInt("buyGrenadeCost"))) {
            addTo(DataManager::bulletNum, otherInt("buyGrenadeAdd"));
            updateGraphic2();
        }
    }
    showCoins();
}

// A name without a gun id from 1 to 7 there buys nothing: there is no such gun.
void ShopPad::buyGun(const std::string& buttonName) {
    if (buttonName.size() <= kGunIdAt) return;
    const int id = rt::toInt(rt::parseNumber(buttonName.substr(kGunIdAt, 1)));
    if (id < 1 || id > DataManager::kGunCount) return;
    if (!useCoinAble(CastData::ins().gun.data(id - 1)["cost"].toInt())) return;
    DataManager::gunAble[id - 1] = true;
    updateGraphic1();
}

bool ShopPad::useCoinAble(int n) {
    if (DataManager::coinNum < n) return false;
    addTo(DataManager::coinNum, -static_cast<double>(n));
    return true;
}

void ShopPad::updateGraphic1() {
    showCoins();
    auto pad = shopPad();
    if (!pad) return;
    for (int id = kFirstGunOnSale; id <= DataManager::kGunCount; ++id) {
        const std::string n = std::to_string(id);
        setText(*pad, "cost" + n, "$:" + CastData::ins().gun.data(id - 1)["cost"].text());
        if (auto sold = pad->getChildByName("sold" + n)) sold->setVisible(DataManager::gunAble[id - 1]);
    }
}

void ShopPad::updateGraphic2() {
    showCoins();
    auto pad = shopPad();
    if (!pad) return;
    setText(*pad, "hpCost", "$" + otherField("buyHpCost"));
    setText(*pad, "dfCost", "$" + otherField("buyDfCost"));
    setText(*pad, "grenadeCost", "$" + otherField("buyGrenadeCost"));
    setText(*pad, "hpAdd", otherField("buyHpAdd"));
    setText(*pad, "dfAdd", otherField("buyDfAdd"));
    setText(*pad, "grenadeAdd", otherField("buyGrenadeAdd"));
    setText(*pad, "cntHp", rt::numberToString(DataManager::hp));
    setText(*pad, "cntDf", rt::numberToString(DataManager::df));
    setText(*pad, "cntGrenade", rt::intToString(DataManager::bulletNum));
}

rt::MovieClipPtr ShopPad::shopPad() const { return body->getChildByName<rt::MovieClip>("shopPad"); }

void ShopPad::showCoins() { setText(*body, "coinNum", rt::intToString(DataManager::coinNum)); }

// The level after the one last played, but never past one beyond the highest
// passed, nor past the last level.
void ShopPad::startNextLevel() {
    DataManager::lvNum += 1;
    if (DataManager::lvNum > DataManager::passNum + 1.0) DataManager::lvNum = DataManager::passNum + 1;
    if (DataManager::lvNum > DataManager::totalLvNum) DataManager::lvNum = DataManager::totalLvNum;
    goTo(SceneName::level);
    sendAd(AppEvent::HIDE_BANNER);
}

void ShopPad::goTo(const char* target) {
    GameManager::createScene(SceneName::passPad, rt::Any(std::string(target)));
    GameManager::distoryScene(SceneName::shopPad);
}

}  // namespace game

RT_REGISTER_CLASS("UI.ShopPad", game::ShopPad)

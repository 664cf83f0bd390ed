/*
 * Tests the shop scene over the ScreenTest fixture. Each test sets DataManager's statics, opens
 * the shop pad, presses or taps its named children, and reads back both the statics and the text
 * fields. goods() puts every state a purchase can change into one line, so a purchase is compared
 * whole against a state built separately from createNewData plus the expected change. Pads opened
 * inside a loop are destroyed at the end of each pass, so the next open starts fresh.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "fixtures/AppTestAccess.h"
#include "runtime/core/Number.h"
#include "runtime/display/TextField.h"

namespace {

using game::DataManager;
using game::GameManager;
using game::SceneName;
using screens::Lines;
using screens::log;
using screens::ScreenTest;

class ShopPadTest : public ScreenTest {
protected:
    rt::MovieClipPtr open() { return ScreenTest::open(SceneName::shopPad); }
    std::string text(const std::string& name) {
        auto field = find<rt::TextField>(name);
        // A missing field returns a marker rather than failing here, so the mismatch shows in the
        // comparison message.
        return field ? field->text() : "(no " + name + ")";
    }
    static bool isOpen() { return ScreenTest::isOpen(SceneName::shopPad); }
    // What a purchase may change, in one line.
    static std::string goods() {
        std::string guns;
        // One digit per gun slot, index 0 first: {true, false} gives "10".
        for (bool owned : DataManager::gunAble) guns += owned ? '1' : '0';
        return "guns " + guns + " hp " + rt::numberToString(DataManager::hp) + " df " +
               rt::numberToString(DataManager::df) + " grenades " + std::to_string(DataManager::bulletNum);
    }
};

TEST_F(ShopPadTest, ThePagesShowPricesAmountsAndWhatIsOwnedOrHeld) {
    DataManager::coinNum = 1234;
    DataManager::gunAble = {true, true, false, true, false, false, true};
    DataManager::hp = 2500.5;
    DataManager::df = 7;
    DataManager::bulletNum = 3;
    auto skin = open();
    EXPECT_EQ(text("coinNum"), "1234");
    // Frame 1 of the pad is the guns page and frame 2 the supplies page.
    EXPECT_EQ(find<rt::MovieClip>("shopPad")->currentFrame(), 1);
    const Lines prices{"$:1500", "$:2500", "$:4000", "$:6000", "$:8000"};
    // Guns 3 to 7 are on sale; each sold mark follows gunAble at index id - 1, so sold7 shows for
    // gunAble[6].
    for (int id = 3; id <= 7; ++id) {
        EXPECT_EQ(text("cost" + std::to_string(id)), prices[id - 3]);
        EXPECT_EQ(find("sold" + std::to_string(id))->visible(), DataManager::gunAble[id - 1]) << "gun " << id;
    }

    press("pageBtn2");
    EXPECT_EQ(find<rt::MovieClip>("shopPad")->currentFrame(), 2);
    const std::vector<std::pair<const char*, const char*>> page2 = {
        {"hpCost", "$500"}, {"dfCost", "$1000"}, {"grenadeCost", "$2500"}, {"hpAdd", "200"},   {"dfAdd", "5"},
        {"grenadeAdd", "1"}, {"cntHp", "2500.5"}, {"cntDf", "7"},          {"cntGrenade", "3"}, {"coinNum", "1234"}};
    // hp 2500.5 keeps its fraction in cntHp, while the coin fields show whole numbers.
    for (const auto& [field, shown] : page2) EXPECT_EQ(text(field), shown) << field;

    // Going back to page 1 brings its prices and owned marks back.
    press("pageBtn1");
    EXPECT_EQ(text("cost5"), "$:4000");
    EXPECT_TRUE(find("sold7")->visible());
}

TEST_F(ShopPadTest, APurchaseGoesThroughAtItsExactPriceAndNotOneCoinShort) {
    struct Goods {
        const char* button;
        int page;
        int price;
        std::function<void()> bought;
    };
    const std::vector<Goods> goodsOnSale = {
        {"gunBtn3", 1, 1500, [] { DataManager::gunAble[2] = true; }},
        {"gunBtn7", 1, 8000, [] { DataManager::gunAble[6] = true; }},
        {"hlpBtn", 2, 500, [] { DataManager::hp += 200; }},
        {"defBtn", 2, 1000, [] { DataManager::df += 5; }},
        {"greBtn", 2, 2500, [] { DataManager::bulletNum += 1; }},
    };
    for (const Goods& g : goodsOnSale) {
        // Each good is tried at exactly its price and one coin short; only the first case buys,
        // leaving 0 coins.
        for (int coins : {g.price, g.price - 1}) {
            SCOPED_TRACE(std::string(g.button) + " with " + std::to_string(coins) + " coins");
            // The expected state is fresh data with the purchase applied by hand; the data is then
            // reset again before the shop gets the coins.
            DataManager::createNewData();
            if (coins == g.price) g.bought();
            const std::string expected = goods();
            DataManager::createNewData();
            DataManager::coinNum = coins;
            open();
            press("pageBtn" + std::to_string(g.page));

            press(g.button);
            EXPECT_EQ(goods(), expected);
            EXPECT_EQ(DataManager::coinNum, coins == g.price ? 0 : coins);
            EXPECT_EQ(text("coinNum"), std::to_string(DataManager::coinNum));
            if (g.page == 2) {
                EXPECT_EQ(text("cntGrenade"), std::to_string(DataManager::bulletNum));
            } else {
                // button[6] is the digit in "gunBtnN", so gunBtn7 checks sold7.
                EXPECT_EQ(find(std::string("sold") + g.button[6])->visible(), coins == g.price);
            }
            GameManager::distoryScene(SceneName::shopPad);
        }
    }
}

// Buying checks no ownership: a press that reaches an owned gun's button pays
// again. The owned mark lies over the button and takes the pointer.
TEST_F(ShopPadTest, AnOwnedGunIsChargedOnlyWhenItsButtonItselfIsPressed) {
    DataManager::coinNum = 10000;
    DataManager::gunAble[3] = true;
    open();
    tap("gunBtn4");
    EXPECT_EQ(DataManager::coinNum, 10000) << "the press lands on the owned mark";
    tap("gunBtn5");
    // 10000 minus 4000 for gun 5 leaves 6000; a second tap on gun 5 then lands on its new mark and
    // costs nothing.
    EXPECT_EQ(DataManager::coinNum, 6000);
    EXPECT_TRUE(DataManager::gunAble[4]);
    EXPECT_TRUE(find("sold5")->visible());
    tap("gunBtn5");
    EXPECT_EQ(DataManager::coinNum, 6000);

    press("gunBtn4");
    // Pressing owned gun 4's button directly charges its 2500 again: 6000 - 2500 = 3500, and the
    // gun stays owned.
    EXPECT_EQ(DataManager::coinNum, 3500);
    EXPECT_TRUE(DataManager::gunAble[3]);
}

TEST_F(ShopPadTest, AGunButtonWithoutAGunIdBuysNothing) {
    // gunBtn3 is renamed, keeping the button and its listener, to names with no usable gun number:
    // past the last gun, zero, no digit, a letter, or a shorter prefix.
    for (const char* name : {"gunBtn8", "gunBtn0", "gunBtn", "gunBtnX", "gun"}) {
        SCOPED_TRACE(name);
        DataManager::coinNum = 100000;
        open();
        find("gunBtn3")->setName(name);
        const std::string before = goods();
        press(name);
        EXPECT_EQ(goods(), before);
        EXPECT_EQ(DataManager::coinNum, 100000);
        GameManager::distoryScene(SceneName::shopPad);
    }
}

TEST_F(ShopPadTest, SuppliesHaveNoCapAndAnythingNamedGreBuysGrenades) {
    // 6500 coins pays for exactly three health packs at 500 and two grenades at 2500.
    DataManager::coinNum = 1500 + 2 * 2500;
    DataManager::hp = 3000;
    open();
    press("pageBtn2");
    for (int i = 0; i < 3; ++i) press("hlpBtn");
    // 3000 + 3 × 200: health has no cap.
    EXPECT_EQ(DataManager::hp, 3600);
    // Both field names begin with gre, and each press buys one grenade, bringing the count to 5
    // and the coins to 0.
    press("grenadeCost");
    press("grenadeAdd");
    EXPECT_EQ(DataManager::bulletNum, 5);
    EXPECT_EQ(DataManager::coinNum, 0);
    for (const char* other : {"hpCost", "cntHp", "coinNum", "pageBtn2"}) press(other);
    EXPECT_EQ(DataManager::bulletNum, 5);
    EXPECT_EQ(DataManager::hp, 3600);
}

TEST_F(ShopPadTest, NextStartsTheFollowingLevelButNeverPastOneBeyondThePassedNorTheLast) {
    struct Case {
        int lvNum, passNum, starts;
    };
    // The level started is the smallest of lvNum + 1, passNum + 1 and 9: (5, 4) starts 5 because
    // only one level past the passed ones is open, and (9, 9) stays at 9.
    for (const Case& c : {Case{0, 0, 1}, Case{3, 3, 4}, Case{5, 4, 5}, Case{9, 9, 9}}) {
        SCOPED_TRACE("lvNum " + std::to_string(c.lvNum) + ", passNum " + std::to_string(c.passNum));
        DataManager::lvNum = c.lvNum;
        DataManager::passNum = c.passNum;
        open();
        press("nextBtn");
        // Next leaves at once: the shop closes, the transition is requested and the banner hidden,
        // and the level runs its init on the following tick.
        EXPECT_EQ(log, (Lines{"transition to level", "ad hideBanner"}));
        EXPECT_EQ(service->calls(), Lines{"hideBanner"});
        EXPECT_FALSE(isOpen());
        runtime->tick();
        EXPECT_EQ(log.at(2), "level " + std::to_string(c.starts) + " init");
        GameManager::distoryLevel();
    }
}

TEST_F(ShopPadTest, PurchasesAreSavedWhenTheShopIsLeftByEitherExit) {
    for (const char* exit : {"nextBtn", "backBtn"}) {
        SCOPED_TRACE(exit);
        DataManager::createNewData();
        DataManager::coinNum = 3000;
        DataManager::saveCurrentData();
        open();
        press("gunBtn3");
        press("pageBtn2");
        press("defBtn");
        // Gun 3 (1500) and defence (1000) are bought out of 3000, yet the save keeps the old
        // values until the shop is left.
        EXPECT_EQ(stored("coinNum").toNumber(), 3000) << "nothing is saved before the shop is left";
        EXPECT_FALSE(stored("gunAble2").toBoolean());
        press(exit);
        // 3000 - 1500 - 1000 = 500; gunAble2 is gun 3's slot.
        EXPECT_EQ(stored("coinNum").toNumber(), 500);
        EXPECT_TRUE(stored("gunAble2").toBoolean());
        EXPECT_EQ(stored("df").toNumber(), 5);
        runtime->tick();
        // Next leaves a level running and back leaves level select; whichever exists is torn down
        // before the next pass.
        if (GameManager::level) GameManager::distoryLevel();
        if (GameManager::scenes[SceneName::gameSelect]) GameManager::distoryScene(SceneName::gameSelect);
    }
}

TEST_F(ShopPadTest, ItAsksForABannerAndBackToLevelSelectKeepsIt) {
    GameManager::createScene(SceneName::shopPad);
    // Opening the shop asks the ad service for a bottom-centre banner.
    EXPECT_EQ(service->calls(), Lines{"showBanner BANNER BOTTOM_CENTER"});
    EXPECT_TRUE(GameManager::isShowBanner);
    service->clearCalls();
    press("backBtn");
    // Back calls the service at once for nothing; level select, created on the tick, asks for the
    // banner again.
    EXPECT_TRUE(service->calls().empty());
    runtime->tick();
    EXPECT_TRUE(GameManager::scenes[SceneName::gameSelect]);
    EXPECT_EQ(service->calls(), Lines{"showBanner BANNER BOTTOM_CENTER"});
    EXPECT_TRUE(GameManager::isShowBanner);
}

TEST_F(ShopPadTest, TheSkinShowsTheFrameOfTheEdition) {
    for (const char* language : {"en", "zh-CN"}) {
        SCOPED_TRACE(language);
        // Each language builds a fresh App instance, whose version picks the skin's frame label.
        rt::Capabilities::setLanguage(language);
        game::AppTestAccess::resetInstance();
        DataManager::coinNum = 1500;
        auto skin = open();
        EXPECT_EQ(skin->currentFrameLabel(), game::App::instance().version());
        // A purchase after the frame change shows that the button is still wired.
        press("gunBtn3");
        EXPECT_TRUE(DataManager::gunAble[2]) << "the pad keeps its listener";
        GameManager::distoryScene(SceneName::shopPad);
        DataManager::createNewData();
    }
}

}  // namespace

/*
 * Drives GameManager's static screen and level bookkeeping through fake classes registered in the
 * application domain under the names GameManager looks up. The fakes append to a shared log, so
 * tests can assert the order of init, destroy and dispatched messages. The log also records what
 * each fake saw at that moment: whether the screen was already filed in GameManager::scenes,
 * whether its body was still in the container, and whether a level was set. The fixture gives each
 * test a fresh container and an empty scene map and collects trace output in traced. TearDown puts
 * back the previous trace sink and clears the statics the tests set.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "fixtures/ScopedDefinitions.h"
#include "game/App.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/SceneName.h"
#include "game/app/event/AppEvent.h"
#include "runtime/core/Trace.h"
#include "runtime/system/ApplicationDomain.h"

namespace {

using game::AppEvent;
using game::GameManager;
using game::GameScene;

// What the fake screens and levels saw, in order.
std::vector<std::string> log;

// Renders rt::Any payloads for the log: null, a string as itself, and an int as "int N" (3 becomes
// "int 3"); every other type collapses to one label, so tests cannot tell those apart.
std::string describe(const rt::Any& data) {
    if (data.isNull()) return "null";
    if (const std::string* text = data.get<std::string>()) return *text;
    if (const int* number = data.get<int>()) return "int " + std::to_string(*number);
    return "something else";
}

// One screen class per N, so three distinct types can be registered; name() is specialised for
// each N below and is the key the init check looks up in GameManager::scenes.
template <int N>
struct FakeScreen : GameScene {
    // Each screen gets its own body clip, which GameManager places in ctn; the tests read stacking
    // order from that body.
    FakeScreen() { body = std::make_shared<rt::MovieClip>(); }
    void init(const rt::Any& data) override {
        GameScene::init(data);
        // count is tested first so operator[] never inserts an empty entry; the expected logs say
        // unregistered, so createScene runs init before filing the screen.
        bool registered = GameManager::scenes.count(name()) && GameManager::scenes[name()];
        log.push_back(name() + (registered ? " registered" : " unregistered") + " data=" + describe(data));
    }
    void distory() override {
        GameScene::distory();
        // Records whether the body still had a parent at destroy time; the tests expect it did, so
        // distoryScene calls distory before removing the body.
        log.push_back(name() + " destroyed" + (body->parent() ? " in the container" : ""));
    }
    static std::string name();
};
template <> std::string FakeScreen<0>::name() { return "PassPad"; }
template <> std::string FakeScreen<1>::name() { return "WinPad"; }
template <> std::string FakeScreen<2>::name() { return "ShopPad"; }

// One level type serves both defined level names; it only logs, so tests see when GameManager
// inits and destroys a level.
struct FakeLevel : game::BaseLevel {
    void init() override { log.push_back("level init"); }
    void distory() override { log.push_back("level distory"); }
};

// Level 5 stays undefined while a test runs.
const std::vector<std::string> kFakeClasses{"UI.PassPad",    "UI.WinPad",     "UI.ShopPad",
                                            "inGame.Level1", "inGame.Level5", "inGame.Level9"};

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& domain = rt::ApplicationDomain::currentDomain();
        domain.defineClass<FakeScreen<0>>("UI.PassPad");
        domain.defineClass<FakeScreen<1>>("UI.WinPad");
        domain.defineClass<FakeScreen<2>>("UI.ShopPad");
        domain.defineClass<FakeLevel>("inGame.Level1");
        domain.defineClass<FakeLevel>("inGame.Level9");
        GameManager::ctn = std::make_shared<rt::MovieClip>();
        GameManager::scenes.clear();
        log.clear();
        // Listens for AD_RECEVIE under this fixture and the tag "messages"; noting whether
        // GameManager::level is set shows whether the message went out after the level was stored.
        game::App::dispatcher()->addEventListener(AppEvent::AD_RECEVIE, this, "messages", [](AppEvent& e) {
            log.push_back("message " + describe(e.data) + (GameManager::level ? " with the level" : ""));
        });
        // setSink returns the previous sink, which is kept in traceSink so TearDown can put it
        // back.
        traceSink = rt::Trace::setSink([this](std::string_view line) { traced.emplace_back(line); });
    }
    void TearDown() override {
        rt::Trace::setSink(traceSink);
        game::App::dispatcher()->removeEventListener(AppEvent::AD_RECEVIE, this, "messages");
        GameManager::ctn = nullptr;
        GameManager::scenes.clear();
        // Without these resets, a level, function or level number left by one test would be seen
        // by the next.
        GameManager::level = nullptr;
        GameManager::aFunc = nullptr;
        game::DataManager::lvNum = 0;
    }

    // Handed all six fake names, including inGame.Level5, which SetUp never defines; as a member
    // it is constructed before SetUp runs.
    fixtures::ScopedDefinitions fakes{kFakeClasses};
    rt::Trace::Sink traceSink;
    std::vector<std::string> traced;
};

TEST_F(GameManagerTest, ItIsStaticOnly) {
    // Constructing a GameManager must throw std::logic_error with exactly this message; reaching
    // the next line fails the test.
    try {
        GameManager manager;
        ADD_FAILURE() << "a GameManager was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "GameManager是静态的");
    }
}

TEST_F(GameManagerTest, ScreensGoOnTopButAnOpenTransitionStaysAboveThem) {
    // Win gets int 3 and the transition gets the shop's name as data, while shop is made last with
    // no data; the transition still ends at index 2, above shop at 1.
    auto win = GameManager::createScene(game::SceneName::winPad, 3);
    auto pass = GameManager::createScene(game::SceneName::passPad, game::SceneName::shopPad);
    auto shop = GameManager::createScene(game::SceneName::shopPad);
    ASSERT_TRUE(win && pass && shop);
    EXPECT_EQ(GameManager::ctn->getChildIndex(win->body.get()), 0);
    EXPECT_EQ(GameManager::ctn->getChildIndex(shop->body.get()), 1);
    EXPECT_EQ(GameManager::ctn->getChildIndex(pass->body.get()), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"WinPad unregistered data=int 3", "PassPad unregistered data=ShopPad",
                                             "ShopPad unregistered data=null"}));

    // Creating the transition itself puts it on top as any new screen.
    GameManager::distoryScene(game::SceneName::passPad);
    // Recreated with the level as its target, it again lands at index 2, above win at 0 and shop
    // at 1.
    pass = GameManager::createScene(game::SceneName::passPad, game::SceneName::level);
    EXPECT_EQ(GameManager::ctn->getChildIndex(pass->body.get()), 2);
}

TEST_F(GameManagerTest, DestroyingLeavesTheNameEmptyAndItCanOpenAgain) {
    auto first = GameManager::createScene(game::SceneName::winPad);
    GameManager::distoryScene(game::SceneName::winPad);
    EXPECT_EQ(GameManager::ctn->numChildren(), 0);
    // Destroying leaves the key in place with a null value rather than erasing it.
    ASSERT_EQ(GameManager::scenes.count("WinPad"), 1u);
    EXPECT_EQ(GameManager::scenes["WinPad"], nullptr);
    EXPECT_EQ(log.back(), "WinPad destroyed in the container");

    auto second = GameManager::createScene(game::SceneName::winPad);
    // Reopening makes a new object and fills the same key again.
    EXPECT_NE(second, first);
    EXPECT_EQ(GameManager::scenes["WinPad"], second);
}

TEST_F(GameManagerTest, UnknownScreensAndUnregisteredNamesAreReportedAndIgnored) {
    // No UI.NoSuchScreen class exists, so nothing is made and no init is logged; destroying an
    // unknown name, or one never opened, only traces.
    EXPECT_EQ(GameManager::createScene("NoSuchScreen"), nullptr);
    GameManager::distoryScene("NoSuchScreen");
    GameManager::distoryScene(game::SceneName::winPad);
    EXPECT_EQ(GameManager::ctn->numChildren(), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(traced, (std::vector<std::string>{"GameManager: no screen class UI.NoSuchScreen",
                                                "GameManager: no open screen NoSuchScreen",
                                                "GameManager: no open screen WinPad"}));
}

TEST_F(GameManagerTest, ALevelIsMadeByNumberStartedThenAnInterstitialIsPrepared) {
    // Level 9 resolves to inGame.Level9, which SetUp defines as FakeLevel.
    game::DataManager::lvNum = 9;
    GameManager::createLevel();
    ASSERT_NE(GameManager::level, nullptr);
    EXPECT_NE(dynamic_cast<FakeLevel*>(GameManager::level.get()), nullptr);
    // Init comes first, then a cacheInserAd message sent while GameManager::level is already set.
    EXPECT_EQ(log, (std::vector<std::string>{"level init", "message cacheInserAd with the level"}));

    GameManager::distoryLevel();
    EXPECT_EQ(GameManager::level, nullptr);
    EXPECT_EQ(log.back(), "level distory");
}

TEST_F(GameManagerTest, AMissingLevelOrNoLevelToDestroyIsReportedAndIgnored) {
    // inGame.Level5 is never defined, so createLevel traces and leaves level null, and the
    // following distoryLevel has nothing to destroy.
    game::DataManager::lvNum = 5;
    GameManager::createLevel();
    GameManager::distoryLevel();
    EXPECT_EQ(GameManager::level, nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(traced, (std::vector<std::string>{"GameManager: no level class inGame.Level5",
                                                "GameManager: no level to destroy"}));
}

// A number outside the levels opens the nearest level, never "inGame.Level0".
TEST_F(GameManagerTest, ALevelNumberOutsideTheLevelsOpensTheNearestLevel) {
    // Pairs of requested and opened level, e.g. 10 opens 9 and 0 opens 1; the int extremes check
    // that the full range is handled.
    const std::pair<int, int> cases[] = {{0, 1}, {-1, 1}, {INT32_MIN, 1}, {10, 9}, {INT32_MAX, 9}};
    for (const auto& [asked, opened] : cases) {
        traced.clear();
        game::DataManager::lvNum = asked;
        GameManager::createLevel();
        ASSERT_NE(GameManager::level, nullptr) << asked;
        // createLevel also rewrites lvNum to the level it actually opened.
        EXPECT_EQ(game::DataManager::lvNum, opened);
        EXPECT_EQ(traced, (std::vector<std::string>{"GameManager: no level " + std::to_string(asked) + "; level " +
                                                    std::to_string(opened) + " opens instead"}));
        // The level is destroyed each round, so the next createLevel starts with none.
        GameManager::distoryLevel();
    }
}

TEST_F(GameManagerTest, ShowARunsOnlyARegisteredFunction) {
    // With no function registered this call does nothing; only the call after getAFunc runs the
    // function, and only once.
    GameManager::showA();
    int runs = 0;
    GameManager::getAFunc([&] { ++runs; });
    GameManager::showA();
    EXPECT_EQ(runs, 1);
}

TEST_F(GameManagerTest, TheDebugOverlayAddsALinePerCall) {
    auto parent = std::make_shared<rt::MovieClip>();
    // dbtf becomes the parent's first child; each showInfo appends its text plus a newline, so two
    // calls give "a\nb\n" in colour 0xFF0000.
    GameManager::initDebugTf(*parent);
    GameManager::showInfo("a");
    GameManager::showInfo("b");
    EXPECT_EQ(parent->getChildAt(0), GameManager::dbtf);
    EXPECT_EQ(GameManager::dbtf->text(), "a\nb\n");
    EXPECT_EQ(GameManager::dbtf->textColor(), 0xFF0000u);
    // TearDown does not reset the debug statics, so the test clears them itself.
    GameManager::dbtf = nullptr;
    GameManager::dbstr.clear();
}

}  // namespace

#include <gtest/gtest.h>

#include "game/GameManager.h"
#include "game/SceneName.h"
#include "runtime/system/ApplicationDomain.h"

namespace {

using game::GameManager;
using game::GameScene;

// What each fake screen saw of the registry during its init.
std::vector<std::string> log;

template <int N>
struct FakeScreen : GameScene {
    FakeScreen() { body = std::make_shared<rt::MovieClip>(); }
    void init(const std::string& data) override {
        GameScene::init(data);
        bool registered = GameManager::scenes.count(name()) && GameManager::scenes[name()];
        log.push_back(name() + (registered ? " registered" : " unregistered") + " data=" + data);
    }
    void distory() override {
        GameScene::distory();
        log.push_back(name() + " destroyed");
    }
    static std::string name();
};
template <> std::string FakeScreen<0>::name() { return "PassPad"; }
template <> std::string FakeScreen<1>::name() { return "WinPad"; }
template <> std::string FakeScreen<2>::name() { return "ShopPad"; }

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& domain = rt::ApplicationDomain::currentDomain();
        domain.defineClass<FakeScreen<0>>("UI.PassPad");
        domain.defineClass<FakeScreen<1>>("UI.WinPad");
        domain.defineClass<FakeScreen<2>>("UI.ShopPad");
        GameManager::ctn = std::make_shared<rt::MovieClip>();
        GameManager::scenes.clear();
        log.clear();
    }
    void TearDown() override {
        auto& domain = rt::ApplicationDomain::currentDomain();
        for (const char* name : {"UI.PassPad", "UI.WinPad", "UI.ShopPad"}) domain.undefine(name);
        GameManager::ctn = nullptr;
        GameManager::scenes.clear();
    }
};

TEST_F(GameManagerTest, ScreensGoOnTopButAnOpenTransitionStaysAboveThem) {
    auto win = GameManager::createScene(game::SceneName::winPad);
    auto pass = GameManager::createScene(game::SceneName::passPad, "ShopPad");
    auto shop = GameManager::createScene(game::SceneName::shopPad);
    ASSERT_TRUE(win && pass && shop);
    EXPECT_EQ(GameManager::ctn->getChildIndex(win->body.get()), 0);
    EXPECT_EQ(GameManager::ctn->getChildIndex(shop->body.get()), 1);
    EXPECT_EQ(GameManager::ctn->getChildIndex(pass->body.get()), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"WinPad unregistered data=", "PassPad unregistered data=ShopPad",
                                             "ShopPad unregistered data="}));
}

TEST_F(GameManagerTest, DestroyingLeavesTheNameEmptyAndItCanOpenAgain) {
    auto first = GameManager::createScene(game::SceneName::winPad);
    GameManager::distoryScene(game::SceneName::winPad);
    EXPECT_EQ(GameManager::ctn->numChildren(), 0);
    ASSERT_EQ(GameManager::scenes.count("WinPad"), 1u);
    EXPECT_EQ(GameManager::scenes["WinPad"], nullptr);

    auto second = GameManager::createScene(game::SceneName::winPad);
    EXPECT_NE(second, first);
    EXPECT_EQ(GameManager::scenes["WinPad"], second);
}

TEST_F(GameManagerTest, UnknownScreensAndUnregisteredNamesAreHarmless) {
    EXPECT_EQ(GameManager::createScene("NoSuchScreen"), nullptr);
    EXPECT_NO_THROW(GameManager::distoryScene("NoSuchScreen"));
    GameManager::distoryScene(game::SceneName::winPad);
    EXPECT_EQ(GameManager::ctn->numChildren(), 0);
    EXPECT_TRUE(log.empty());
}

}  // namespace

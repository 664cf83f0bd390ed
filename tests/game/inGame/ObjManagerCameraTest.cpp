#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/WorldFixture.h"
#include "game/GameManager.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/GameBackGround.h"
#include "game/inGame/inGameObjs/Player.h"
#include "runtime/core/Random.h"
#include "runtime/display/Bitmap.h"
#include "runtime/platform/Runtime.h"

// The camera over a level: its target and clamp, easing, the two shakes, the
// screen lock, the start of a run and the render pass.
namespace {

using game::ObjManager;
using rt::Rectangle;
using Log = std::vector<std::string>;

class CameraTest : public worldtest::WorldTest {
protected:
    CameraTest() {
        objm.lvRect = Rectangle(0, 0, 5000, 1000);
        objm._ps.push_back(soldier);
    }
    ~CameraTest() override { game::GameManager::ctn = savedGameCtn; }

    void standAt(double x, double y) {
        soldier->x = x;
        soldier->y = y;
    }
    // Render passes of the camera alone, with the container put on the target
    // first, so that only a shake moves it; answers each pass's (dx, dy).
    std::vector<std::pair<double, double>> shakeOffsets(int passes) {
        std::vector<std::pair<double, double>> offsets;
        for (int pass = 0; pass < passes; ++pass) {
            world->setX(objm.cx);
            world->setY(objm.cy);
            objm.ctnPosiUpdate();
            offsets.emplace_back(world->x() - objm.cx, world->y() - objm.cy);
        }
        return offsets;
    }

    std::shared_ptr<game::Player> soldier = std::make_shared<game::Player>();
    rt::MovieClipPtr savedGameCtn = game::GameManager::ctn;
};

TEST_F(CameraTest, TheTargetCentresTheSoldierInsideTheBoundsRightAndBottomFirst) {
    struct Case {
        const char* what;
        Rectangle bounds;
        double x, y;
        double cx, cy;
        Rectangle screen;
    };
    const Case cases[] = {
        {"middle of a level", {0, 0, 5000, 1000}, 2000, 500, -1600, -260, {1600, 260, 800, 480}},
        {"near the left and top edges", {0, 0, 5000, 1000}, 100, 30, 0, 0, {0, 0, 800, 480}},
        {"near the right and bottom edges", {0, 0, 5000, 1000}, 4900, 990, -4200, -520, {4200, 520, 800, 480}},
        // Smaller than the screen: the bounds' right and bottom edges meet the
        // screen's, and screenRect stays at the origin.
        {"bounds smaller than the screen", {0, 0, 600, 400}, 300, 200, 200, 80, {0, 0, 800, 480}},
        // Level 3's arena holds the camera wherever the soldier is.
        {"level 3's arena, soldier left", {6030, 5, 800, 480}, 6100, 100, -6030, -5, {6030, 5, 800, 480}},
        {"level 3's arena, soldier right", {6030, 5, 800, 480}, 6800, 400, -6030, -5, {6030, 5, 800, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        objm.lvRect = c.bounds;
        standAt(c.x, c.y);
        objm.ctnPosiUpdate();
        EXPECT_EQ(objm.cx, c.cx);
        EXPECT_EQ(objm.cy, c.cy);
        EXPECT_EQ(objm.screenRect, c.screen);
    }
}

TEST_F(CameraTest, TheContainerCoversATenthOfTheWayPerPassWhileScreenRectIsAtTheTarget) {
    standAt(4900, 990);
    objm.ctnPosiUpdate();
    EXPECT_DOUBLE_EQ(world->x(), -420);
    EXPECT_DOUBLE_EQ(world->y(), -52);
    EXPECT_EQ(objm.screenRect, Rectangle(4200, 520, 800, 480));
    objm.ctnPosiUpdate();
    EXPECT_DOUBLE_EQ(world->x(), -798);
    EXPECT_DOUBLE_EQ(world->y(), -98.8);
}

TEST_F(CameraTest, TheStrongShakeDecaysOver29PassesThenTheSmallOnePlays9) {
    standAt(2000, 500);
    objm.ctnPosiUpdate();
    objm.shakeScreen();
    objm.smaleShakeScreen(3);
    rt::Random::instance().seed(7);
    const auto offsets = shakeOffsets(45);

    // The same draws, in the same order: x then y on each shaken pass.
    rt::Random::instance().seed(7);
    std::vector<std::pair<double, double>> expected;
    for (int h = 29; h >= 1; --h) {
        const double dx = rt::mathRandom() * h - h * 0.5;
        expected.emplace_back(dx, rt::mathRandom() * h - h * 0.5);
    }
    expected.emplace_back(0, 0);  // the 30th pass ends the strong shake
    for (int pass = 0; pass < 9; ++pass) {
        const double dx = rt::mathRandom() * 6 - 3;
        expected.emplace_back(dx, rt::mathRandom() * 6 - 3);
    }
    while (expected.size() < offsets.size()) expected.emplace_back(0, 0);

    ASSERT_EQ(offsets.size(), expected.size());
    for (std::size_t pass = 0; pass < offsets.size(); ++pass) {
        SCOPED_TRACE(pass + 1);
        EXPECT_NEAR(offsets[pass].first, expected[pass].first, 1e-9);
        EXPECT_NEAR(offsets[pass].second, expected[pass].second, 1e-9);
    }
    EXPECT_FALSE(objm.scrShaking);
    EXPECT_FALSE(objm.smaleShaking);
}

TEST_F(CameraTest, ShakingAgainRestartsTheCountAndAShakenContainerEasesBack) {
    standAt(2000, 500);
    objm.ctnPosiUpdate();
    objm.smaleShakeScreen(4);
    shakeOffsets(5);
    objm.smaleShakeScreen(3);  // restarts: nine more shaken passes at the new amplitude
    const auto offsets = shakeOffsets(10);
    for (int pass = 0; pass < 9; ++pass) {
        EXPECT_LE(std::abs(offsets[pass].first), 3.0 + 1e-9) << pass;
        EXPECT_LE(std::abs(offsets[pass].second), 3.0 + 1e-9) << pass;
    }
    EXPECT_EQ(offsets[9], std::make_pair(0.0, 0.0));
    EXPECT_FALSE(objm.smaleShaking);

    world->setX(objm.cx + 10);
    objm.ctnPosiUpdate();
    EXPECT_DOUBLE_EQ(world->x(), objm.cx + 9);
}

TEST_F(CameraTest, ALockHoldsTheCurrentScreenAndUnlockPutsBackWhatTheLastLockSaved) {
    const Rectangle level = objm.lvRect;
    objm.unlockScreen();  // no lock made: the bounds stay
    EXPECT_EQ(objm.lvRect, level);

    standAt(2000, 500);
    objm.ctnPosiUpdate();
    objm.lockCurrentScreen();
    const Rectangle firstScreen(1600, 260, 800, 480);
    EXPECT_EQ(objm.lvRect, firstScreen);
    standAt(3000, 500);
    objm.ctnPosiUpdate();
    EXPECT_EQ(objm.cx, -1600);  // the soldier walks on, the camera stays

    objm.unlockScreen();
    EXPECT_EQ(objm.lvRect, level);

    // Two locks without an unlock: the second saves the locked screen.
    objm.lockCurrentScreen();
    objm.lockCurrentScreen();
    objm.unlockScreen();
    EXPECT_EQ(objm.lvRect, objm.screenRect);
    EXPECT_NE(objm.lvRect, level);
}

TEST_F(CameraTest, TheStartPlacesTheContainerOnTheTargetOverABlackBackdropAndStartsTheBackground) {
    rt::Runtime runtime;  // the background's first load needs one
    game::GameManager::ctn = std::make_shared<rt::MovieClip>();
    game::GameManager::ctn->addChild(world);
    standAt(4900, 990);

    objm.finalInit();

    EXPECT_EQ(world->x(), -4200);
    EXPECT_EQ(world->y(), -520);
    EXPECT_EQ(objm.screenRect, Rectangle(0, 0, 800, 480));  // the first render pass moves it
    ASSERT_EQ(game::GameManager::ctn->numChildren(), 2);
    EXPECT_EQ(game::GameManager::ctn->getChildAt(0), objm.cvscreem);
    EXPECT_EQ(game::GameManager::ctn->getChildAt(1), world);
    EXPECT_EQ(objm.cvscreem->bitmapData(), objm.cvs);
    EXPECT_EQ(objm.cvs->width(), 800);
    EXPECT_EQ(objm.cvs->height(), 480);
    EXPECT_EQ(objm.cvs->getPixel32(0, 0), 0xFF000000u);
    EXPECT_EQ(objm.cvs->getPixel32(799, 479), 0xFF000000u);
    ASSERT_TRUE(objm._bg);
    EXPECT_EQ(objm._bg->objm, &objm);
    EXPECT_EQ(objm._bg->waitLoad.size(), 9u);
}

// Logs the steps of the render pass.
class RenderLogObjManager : public ObjManager {
public:
    explicit RenderLogObjManager(Log& log) : log_(log) {}
    void ctnPosiUpdate() override { log_.push_back("camera"); }
    void padInfoUpdate() override { log_.push_back("hud"); }

private:
    Log& log_;
};

class LoggingBackground : public game::GameBackGround {
public:
    explicit LoggingBackground(Log& log) : log_(log) {}
    void update() override { log_.push_back("background"); }

private:
    Log& log_;
};

class RenderLogger : public game::BaseObject {
public:
    RenderLogger(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    bool leaves = false;
    void render() override {
        log_.push_back(name_);
        if (leaves) objm->distoryObj(*this);
    }

private:
    std::string name_;
    Log& log_;
};

TEST(RenderPassTest, ObjectsFromTheLastThenTheCameraTheBackgroundAndTheDisplay) {
    worldtest::ScopedGameState state;
    Log log;
    RenderLogObjManager objm(log);
    objm.init(std::make_shared<rt::MovieClip>(), nullptr, nullptr, nullptr);
    objm._bg = std::make_shared<LoggingBackground>(log);
    for (const char* name : {"A", "B", "C"}) {
        auto object = std::make_shared<RenderLogger>(name, log);
        object->baseInit(&objm);
        objm._loopers.push_back(object);
    }
    // B removes itself in its render, as an effect does; only the list holds it.
    std::static_pointer_cast<RenderLogger>(objm._loopers[1])->leaves = true;

    objm.render();

    EXPECT_EQ(log, (Log{"C", "B", "A", "camera", "background", "hud"}));
    EXPECT_EQ(objm._loopers.size(), 2u);
}

}  // namespace

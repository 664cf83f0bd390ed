/*
 * Tests the object manager's set-up, its per-frame update pass, object removal, loss detection and
 * teardown. Recorder, RecordingBlocker, RecordingToucher, RecordingPlayer and RecordingGun each
 * append to one shared Log. A test therefore checks a pass by comparing the log with the exact
 * sequence of calls it expects. Recorder's onLoop and RecordingPlayer's onReadKey let a test
 * remove or create objects in the middle of a pass. The tests work on the WorldTest fixture's
 * world container and objm, and compare the ten object lists by their sizes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "fixtures/WorldFixture.h"
#include "game/GameManager.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/GameBackGround.h"
#include "game/inGame/inGameObjs/IBlocker.h"
#include "game/inGame/inGameObjs/LoopMovie.h"
#include "game/inGame/inGameObjs/Nail.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/bullets/BltCreator.h"
#include "game/inGame/inGameObjs/bullets/Bullet1.h"
#include "game/inGame/inGameObjs/enimys/Drum.h"
#include "game/inGame/inGameObjs/enimys/Footman.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/SmallBlt.h"
#include "game/inGame/inGameObjs/guns/FlameThrower.h"
#include "game/inGame/inGameObjs/guns/Grenade.h"
#include "game/inGame/inGameObjs/guns/LazerGun.h"
#include "game/inGame/inGameObjs/guns/MachineGun.h"
#include "game/inGame/inGameObjs/guns/Pistol.h"
#include "game/inGame/inGameObjs/guns/ShotGun.h"
#include "game/inGame/inGameObjs/guns/SubMachineGun.h"
#include "game/inGame/inGameObjs/items/GameItem.h"
#include "runtime/display/Bitmap.h"

namespace {

using game::BaseObject;
using game::DataManager;
using game::ObjManager;
using Log = std::vector<std::string>;

// Writes every hook of the update pass it gets into a shared log, as
// "<hook> <name>"; `onLoop` adds behaviour to its loopAction.
class Recorder : public BaseObject {
public:
    // Keeps a reference to the Log, so the log must outlive the recorder; the fixture's log member
    // lives for the whole test.
    Recorder(std::string name, Log& log) : name_(std::move(name)), log_(log) {}

    // Called after the "loop" entry is written, so anything it does appears later in the log.
    std::function<void(Recorder&)> onLoop;

    void loopAction() override {
        write("loop");
        if (onLoop) onLoop(*this);
    }
    void beforeWorld() override { write("before"); }
    void worldEffect() override { write("world"); }
    void checkLand() override { write("land"); }
    void updatePosi() override { write("posi"); }
    void distory() override { write("distory"); }

protected:
    void write(const std::string& hook) { log_.push_back(hook + " " + name_); }

private:
    std::string name_;
    Log& log_;
};

// Inherits both bases, so one object can sit in the body lists and in _blockers; the blocker step
// logs it as "block".
class RecordingBlocker : public Recorder, public game::IBlocker {
public:
    using Recorder::Recorder;
    void blockerAction() override { write("block"); }
};

class RecordingToucher : public game::Toucher {
public:
    explicit RecordingToucher(Log& log) : log_(log) {}
    // Logs without a name, since each test using it has only one toucher.
    void toucherAction() override { log_.push_back("touch"); }

private:
    Log& log_;
};

class RecordingPlayer : public game::Player {
public:
    explicit RecordingPlayer(Log& log) : log_(log) {}

    std::function<void()> onReadKey;

    // The hook is called in the middle of the pass, so onReadKey can add objects that the later
    // steps of the same pass may reach.
    void readKey() override {
        log_.push_back("readKey");
        if (onReadKey) onReadKey();
    }

private:
    Log& log_;
};

class RecordingGun : public game::BaseGun {
public:
    // able comes from the constructor, so a test can mix owned and unowned guns without going
    // through DataManager.
    RecordingGun(std::string name, bool owned, Log& log) : name_(std::move(name)), log_(log) { able = owned; }
    void gunAction() override { log_.push_back("gun " + name_); }

private:
    std::string name_;
    Log& log_;
};

class ObjManagerTest : public worldtest::WorldTest {
protected:
    std::shared_ptr<Recorder> recorder(const std::string& name) { return std::make_shared<Recorder>(name, log); }

    // The sizes of the ten object lists, in the order removal walks them backwards.
    static std::array<std::size_t, 10> sizes(const ObjManager& m) {
        return {m._loopers.size(),  m._mvs.size(),       m._ps.size(),      m._rigis.size(), m._blockers.size(),
                m._touchers.size(), m._beBlocker.size(), m._bullets.size(), m._enms.size(),  m._enmblt.size()};
    }

    Log log;
};

// With gunAble set beforehand, a fresh manager has a NaN camera and a NaN smsPow until init. Its
// counters' tt are 30 and 10.
TEST_F(ObjManagerTest, InitMakesTheScreenEmptyListsTheSevenGunsAndThePools) {
    DataManager::gunAble = {true, true, false, true, false, false, true};
    ObjManager fresh;
    EXPECT_TRUE(std::isnan(fresh.cx) && std::isnan(fresh.smsPow));
    EXPECT_EQ(fresh.shakeCtr.tt, 30);
    EXPECT_EQ(fresh.smsCtr.tt, 10);
    // Moving the world first shows that init takes the camera's cx and cy from the container's
    // position.
    world->setX(-30);
    world->setY(12);
    fresh.init(world, nullptr, nullptr, nullptr);

    EXPECT_EQ(fresh.cx, -30);
    EXPECT_EQ(fresh.cy, 12);
    EXPECT_EQ(fresh.screenRect, rt::Rectangle(0, 0, 800, 480));
    EXPECT_EQ(fresh._ctn, world);
    for (std::size_t size : sizes(fresh)) EXPECT_EQ(size, 0u);

    // Gun i is the i-th of these kinds, gets id i + 1 and copies ownership from gunAble[i].
    const std::array<const std::type_info*, 7> kinds = {
        &typeid(game::Pistol),     &typeid(game::SubMachineGun), &typeid(game::FlameThrower), &typeid(game::ShotGun),
        &typeid(game::MachineGun), &typeid(game::LazerGun),      &typeid(game::Grenade)};
    ASSERT_EQ(fresh._guns.size(), 7u);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(typeid(*fresh._guns[i]), *kinds[i]);
        EXPECT_EQ(fresh._guns[i]->id, static_cast<int>(i) + 1);
        EXPECT_EQ(fresh._guns[i]->able, DataManager::gunAble[i]);
        EXPECT_EQ(fresh._guns[i]->objm, &fresh);
    }
    EXPECT_EQ(fresh.cntGun, fresh._guns[0]);

    // bltcs lists the three pools in order, so its first and last entries are blt1Creator and
    // blt3Creator.
    ASSERT_EQ(fresh.bltcs.size(), 3u);
    EXPECT_EQ(fresh.bltcs[0], fresh.blt1Creator);
    EXPECT_EQ(fresh.bltcs[2], fresh.blt3Creator);
    EXPECT_EQ(fresh.blt1Creator->name, "blt1");
    EXPECT_EQ(fresh.blt2Creator->name, "blt2");
    EXPECT_EQ(fresh.blt3Creator->name, "blt3");
    EXPECT_TRUE(fresh.blt2Creator->fblt.empty());
}

TEST_F(ObjManagerTest, InitWithoutAWorldContainerIsAClearError) {
    ObjManager fresh;
    EXPECT_THROW(fresh.init(nullptr, nullptr, nullptr, nullptr), std::invalid_argument);
}

// g2 is unowned and never logged, and guns and lists are each walked from the end. The expected
// order fits loop and posi walking _loopers, before, world and land walking _rigis, block walking
// _blockers and touch walking _touchers.
TEST_F(ObjManagerTest, TheUpdatePassRunsItsStepsInOrderWalkingEveryListFromItsEnd) {
    objm._guns = {std::make_shared<RecordingGun>("g1", true, log), std::make_shared<RecordingGun>("g2", false, log),
                  std::make_shared<RecordingGun>("g3", true, log)};
    objm._ps.push_back(std::make_shared<RecordingPlayer>(log));
    for (const char* name : {"A", "B"}) {
        auto body = recorder(name);
        objm._loopers.push_back(body);
        objm._rigis.push_back(body);
    }
    objm._blockers.push_back(std::make_shared<RecordingBlocker>("D", log));
    objm._touchers.push_back(std::make_shared<RecordingToucher>(log));

    objm.loopAction();

    EXPECT_EQ(log, (Log{"gun g3", "gun g1", "readKey", "loop B", "loop A", "before B", "before A", "world B",
                        "world A", "block D", "land B", "land A", "touch", "posi B", "posi A"}));
}

TEST_F(ObjManagerTest, AnObjectRemovingItselfMidWalkLeavesEveryOtherVisitedOnce) {
    for (const char* name : {"A", "B", "C"}) objm._loopers.push_back(place(recorder(name), 0, 0, 1, 1));
    // A reference is taken before the lambda is set, because the lambda removes B from the lists
    // that own it.
    Recorder& b = static_cast<Recorder&>(*objm._loopers[1]);
    objm._rigis.push_back(objm._loopers[1]);
    // die is set before distoryObj, as the game does when an object dies.
    b.onLoop = [this](Recorder& self) {
        self.die = true;
        objm.distoryObj(self);
    };

    // Only the lists hold B now: the walk must keep it alive through its own loopAction.
    objm.loopAction();

    // B gets no posi, and its removal shows as "distory B" right after its own loop entry. A is
    // still looped after it, and its skin is gone from the world.
    EXPECT_EQ(log, (Log{"loop C", "loop B", "distory B", "loop A", "posi C", "posi A"}));
    EXPECT_EQ(objm._loopers.size(), 2u);
    EXPECT_TRUE(objm._rigis.empty());
    EXPECT_EQ(world->numChildren(), 2);
}

// shot, pushed during readKey, is looped in that same pass. flash, pushed during the loop walk,
// misses that walk but gets posi; on the next pass it is looped first, since it is last in the
// list.
TEST_F(ObjManagerTest, AnObjectMadeInAWalkIsLeftByThatWalkAndReachedByTheLaterOnes) {
    auto soldier = std::make_shared<RecordingPlayer>(log);
    objm._ps.push_back(soldier);
    bool fired = false;
    soldier->onReadKey = [this, &fired] {
        if (!fired) objm._loopers.push_back(recorder("shot"));
        fired = true;
    };
    auto maker = recorder("maker");
    objm._loopers.push_back(maker);
    maker->onLoop = [this](Recorder&) {
        // The size check lets the maker add a flash only once: on the second pass the list already
        // holds three.
        if (objm._loopers.size() == 2) objm._loopers.push_back(recorder("flash"));
    };

    objm.loopAction();
    EXPECT_EQ(log, (Log{"readKey", "loop shot", "loop maker", "posi flash", "posi shot", "posi maker"}));

    log.clear();
    objm.loopAction();
    EXPECT_EQ(log, (Log{"readKey", "loop flash", "loop shot", "loop maker", "posi flash", "posi shot", "posi maker"}));
}

// arrayInit rebuilds the guns from gunAble. The owned spare, though not current, finishes
// reloading on the third pass; the unowned gun's counter is still at 0 after thirteen passes.
TEST_F(ObjManagerTest, OnlyOwnedGunsGoOnCoolingDownCurrentOrNot) {
    DataManager::gunAble = {true, true, false, false, false, false, false};
    objm.arrayInit();
    game::BaseGun& ownedSpare = *objm._guns[1];
    game::BaseGun& notOwned = *objm._guns[2];
    for (game::BaseGun* gun : {&ownedSpare, &notOwned}) {
        gun->reloading = true;
        gun->rctr = game::Counter(3, 0);
    }
    ASSERT_EQ(objm.cntGun, objm._guns[0]);

    objm.loopAction();
    objm.loopAction();
    EXPECT_TRUE(ownedSpare.reloading);
    objm.loopAction();
    EXPECT_FALSE(ownedSpare.reloading);

    for (int frame = 0; frame < 10; ++frame) objm.loopAction();
    EXPECT_TRUE(notOwned.reloading);
    EXPECT_EQ(notOwned.rctr.ct, 0);
}

// The item sits in four lists and the drum in five. After both are removed every list is back to
// its earlier size, so only their own entries went.
TEST_F(ObjManagerTest, RemovalTakesTheObjectOutOfExactlyItsListsAndItsSkinOutOfTheWorld) {
    // One other object in each list, which must stay.
    objm._loopers.push_back(std::make_shared<BaseObject>());
    objm._mvs.push_back(std::make_shared<game::LoopMovie>());
    objm._ps.push_back(std::make_shared<game::Player>());
    objm._rigis.push_back(std::make_shared<BaseObject>());
    objm._blockers.push_back(std::make_shared<game::Drum>());
    objm._touchers.push_back(std::make_shared<game::Nail>());
    objm._beBlocker.push_back(std::make_shared<BaseObject>());
    objm._bullets.push_back(std::make_shared<game::Bullet1>());
    objm._enms.push_back(std::make_shared<game::Footman>());
    objm._enmblt.push_back(std::make_shared<game::SmallBlt>());
    const auto before = sizes(objm);

    auto item = place(std::make_shared<game::GameItem>(), 10, 10, 12, 10);
    objm._beBlocker.push_back(item);
    objm._rigis.push_back(item);
    objm._touchers.push_back(item);
    objm._loopers.push_back(item);
    auto drum = place(std::make_shared<game::Drum>(), 50, 10, 21, 28);
    for (auto* list : {&objm._loopers, &objm._rigis, &objm._beBlocker}) list->push_back(drum);
    objm._enms.push_back(drum);
    objm._blockers.push_back(drum);
    ASSERT_EQ(world->numChildren(), 2);

    objm.distoryObj(*item);
    objm.distoryObj(*drum);

    EXPECT_EQ(sizes(objm), before);
    EXPECT_EQ(world->numChildren(), 0);
    EXPECT_EQ(item->skin->parent(), nullptr);
}

// Removing an object listed twice takes out one entry. An object without a skin, or whose skin was
// never placed, can still be removed. distory runs once per distoryObj call in every case.
TEST_F(ObjManagerTest, RemovalTakesOnlyTheFirstOccurrenceAndCopesWithASkinInNoContainer) {
    auto twice = recorder("twice");
    objm._loopers = {twice, twice};
    objm.distoryObj(*twice);
    EXPECT_EQ(objm._loopers.size(), 1u);

    auto skinless = recorder("skinless");
    auto loose = recorder("loose");
    loose->setImg(worldtest::framesOf(1), world);
    objm._loopers.push_back(skinless);
    objm._loopers.push_back(loose);
    EXPECT_NO_THROW(objm.distoryObj(*skinless));
    EXPECT_NO_THROW(objm.distoryObj(*loose));
    EXPECT_EQ(log, (Log{"distory twice", "distory skinless", "distory loose"}));
    EXPECT_EQ(objm._loopers.size(), 1u);
}

// With no soldier the pass does not set gameLose. A soldier killed by a looper earlier in the pass
// makes the same pass set it.
TEST_F(ObjManagerTest, TheSoldiersDeathLosesTheRunInTheSameFrame) {
    DataManager::gameLose = false;
    objm.loopAction();  // no soldier yet: nothing to test
    EXPECT_FALSE(DataManager::gameLose);

    auto soldier = std::make_shared<game::Player>();
    soldier->baseInit(&objm);
    objm._ps.push_back(soldier);
    objm.loopAction();
    EXPECT_FALSE(DataManager::gameLose);

    auto killer = recorder("killer");
    killer->onLoop = [this](Recorder&) { objm._ps[0]->die = true; };
    objm._loopers.push_back(killer);
    objm.loopAction();
    EXPECT_TRUE(DataManager::gameLose);
}

// Counts destroy calls so teardown's single call can be checked.
class RecordingBackground : public game::GameBackGround {
public:
    int destroyed = 0;
    void destroy() override { ++destroyed; }
};

// Teardown is called once before _bg and cvs exist and must not throw. GameManager::ctn is static,
// so it is saved here and put back at the end.
TEST_F(ObjManagerTest, TeardownReleasesTheBackgroundAndTheBackdropAndLeavesTheWorldObjects) {
    EXPECT_NO_THROW(objm.distory());  // before the camera made either

    const rt::MovieClipPtr savedCtn = game::GameManager::ctn;
    game::GameManager::ctn = std::make_shared<rt::MovieClip>();
    auto background = std::make_shared<RecordingBackground>();
    objm._bg = background;
    objm.cvs = std::make_shared<rt::BitmapData>(800, 480, false, 0);
    objm.cvscreem = game::GameManager::ctn->addChild(std::make_shared<rt::Bitmap>(objm.cvs));
    objm._loopers.push_back(place(recorder("stays"), 0, 0, 1, 1));

    objm.distory();

    // Teardown destroys the background once, disposes the backdrop's bitmap data and takes its
    // Bitmap off ctn. World objects stay both in the lists and in the world.
    EXPECT_EQ(background->destroyed, 1);
    EXPECT_TRUE(objm.cvs->disposed());
    EXPECT_EQ(game::GameManager::ctn->numChildren(), 0);
    EXPECT_EQ(objm._loopers.size(), 1u);
    EXPECT_EQ(world->numChildren(), 1);
    game::GameManager::ctn = savedCtn;
}

}  // namespace

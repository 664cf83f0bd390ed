/*
 * Checks the object factory of ObjManager: each create operation builds a world object of one kind
 * at a marker or at given coordinates and files it. The fixture builds a manager over a bare world
 * clip, with scoped authored clips and one registered frame set per image key, so an object's
 * frames can be traced back to their key. A table of rows, one per operation, drives a single
 * sweep that compares kind, position, box, frames, cast record, terrain and list membership. The
 * remaining tests look at what rows cannot: shot speed and attack, sounds, effect transforms,
 * crate draws, barrels, the bunker's mirror, the shield order, the boss bar, terrain and looping
 * movies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "fixtures/ScopedClasses.h"
#include "fixtures/ScopedImages.h"
#include "fixtures/WorldFixture.h"
#include "game/CastData.h"
#include "game/ImgAsset.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/CoinEffect.h"
#include "game/inGame/inGameObjs/Effect.h"
#include "game/inGame/inGameObjs/IBlocker.h"
#include "game/inGame/inGameObjs/LoopMovie.h"
#include "game/inGame/inGameObjs/Nail.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/bullets/BoomBullet.h"
#include "game/inGame/inGameObjs/bullets/Bullet1.h"
#include "game/inGame/inGameObjs/bullets/Bullet2.h"
#include "game/inGame/inGameObjs/bullets/Bullet3.h"
#include "game/inGame/inGameObjs/bullets/GravBullet.h"
#include "game/inGame/inGameObjs/bullets/HandGrenade.h"
#include "game/inGame/inGameObjs/bullets/LazerBullet.h"
#include "game/inGame/inGameObjs/bullets/RocketBullet.h"
#include "game/inGame/inGameObjs/enimys/AirBomb.h"
#include "game/inGame/inGameObjs/enimys/BigFootMan.h"
#include "game/inGame/inGameObjs/enimys/Bunker.h"
#include "game/inGame/inGameObjs/enimys/Drum.h"
#include "game/inGame/inGameObjs/enimys/Drum2.h"
#include "game/inGame/inGameObjs/enimys/EnmAirplane.h"
#include "game/inGame/inGameObjs/enimys/EnmShield.h"
#include "game/inGame/inGameObjs/enimys/EnmTank.h"
#include "game/inGame/inGameObjs/enimys/FireMan.h"
#include "game/inGame/inGameObjs/enimys/FlyRobot.h"
#include "game/inGame/inGameObjs/enimys/Footman.h"
#include "game/inGame/inGameObjs/enimys/ItemBox.h"
#include "game/inGame/inGameObjs/enimys/MortarMan.h"
#include "game/inGame/inGameObjs/enimys/RobotShooter.h"
#include "game/inGame/inGameObjs/enimys/RocketMan.h"
#include "game/inGame/inGameObjs/enimys/ShieldMan.h"
#include "game/inGame/inGameObjs/enimys/ShootMan.h"
#include "game/inGame/inGameObjs/enimys/SmallRobot.h"
#include "game/inGame/inGameObjs/enimys/Thrower.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss1.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss2.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss3.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss4.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss5.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/Boss1Blt.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/ElecLight.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmGrenade.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmShell.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/FireBlt.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/GhostFire.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/MortarBlt.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/RocketBlt.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/SmallBlt.h"
#include "game/inGame/inGameObjs/guns/BaseGun.h"
#include "game/inGame/inGameObjs/items/GameItem.h"
#include "game/utils/GetObj.h"
#include "runtime/content/SoundLibrary.h"
#include "runtime/core/Number.h"
#include "runtime/core/Random.h"
#include "runtime/media/Mixer.h"

namespace {

using game::BaseObject;
using game::CastData;
using game::ObjManager;
using ObjectPtr = std::shared_ptr<BaseObject>;
using Lists = std::set<std::string>;

// Every image key the factory shows, each with a frame set of its own.
const std::vector<std::string> kImageKeys = {
    "eftImg1",      "eftImg2",      "eftImg3",       "eftImg4",      "eftImg5",      "eftImg6",      "eftImg7",
    "eftImg8",      "eftImg9",      "eftImg101",     "eftImg102",    "eftImg103",    "eftImg104",    "eftImg105",
    "eftImg106",    "eftImg107",    "itemImg",       "nailImg",      "bltImg1",      "bltImg2",      "bltImg3",
    "bltImg4",      "bltImg6",      "bltImg7",       "ebltImg1",     "ebltImg2",     "ebltImg4",     "ebltImg5",
    "ebltImg6",     "ebltImg7",     "ebltImg8",      "bossBltImg1",  "bossBltImg2",  "footmanImg",   "throwerImg",
    "rocketManImg", "shieldManImg", "shieldImg",     "shootManImg",  "mortarManImg", "fireManImg",   "bigFootMan",
    "smallRobotImg", "flyRobotImg", "tankImg",       "airplaneImg",  "bunkerImg",    "drumImg",      "boxImg",
    "itemBoxImg",   "bossImg1",     "bossImg2",      "bossImg3",     "bossImg4",     "bossImg5",
};
// Enough for the highest item frame.
constexpr int kFramesPerImage = 8;

// The authored clips of the kinds that build their own skin, and a terrain
// marker drawn 200 x 20 around its registration point.
const char* const kClips = R"(
  <symbol class="FactoryPart"/>
  <symbol class="FactoryGun"><frame><place symbol="FactoryPart" name="hole"/></frame></symbol>
  <symbol class="FactoryArm"><frame><place symbol="FactoryGun" name="gun"/></frame></symbol>
  <symbol class="FactorySoldierBox"><frame><rect x="-10" y="-25" width="20" height="50" fill="#00FF00"/></frame></symbol>
  <symbol class="PlrImg"><frame>
    <place symbol="FactorySoldierBox" name="rect"/><place symbol="FactoryArm" name="arm"/>
    <place symbol="FactoryPart" name="arm2"/>
  </frame></symbol>
  <symbol class="CoinEft"><frame><text name="cnum" x="0" y="0" width="20" height="12">0</text></frame></symbol>
  <symbol class="RobotShooterImg"><frame><place symbol="FactoryPart" name="gun"/></frame></symbol>
  <symbol class="FactoryLand"><frame><rect x="-100" y="-10" width="200" height="20" fill="#808080"/></frame></symbol>
  <symbol class="FactoryDot"><frame><rect x="0" y="0" width="2" height="2" fill="#FFFFFF"/></frame></symbol>
  <symbol class="FactoryThreeFrames">
    <frame><place symbol="FactoryDot"/></frame><frame><place symbol="FactoryDot"/></frame><frame><place symbol="FactoryDot"/></frame>
  </symbol>)";
// The ten class names that kClips declares, given to ScopedClasses together with the markup; a
// class left out of this list is not registered even though its symbol is in kClips.
const std::vector<std::string> kClipClasses{
    "FactoryPart", "FactoryGun",      "FactoryArm",  "FactorySoldierBox",  "PlrImg",
    "CoinEft",     "RobotShooterImg", "FactoryLand", "FactoryDot",        "FactoryThreeFrames",
};

// What the set-up left in the protected fields of any world object.
struct SetUp : game::BaseObject {
    // The member pointer names a protected field of BaseObject through this derived struct, which
    // is allowed, and its type is a member of BaseObject, so it can be applied to any world object
    // without the object being a SetUp.
    static const ObjManager* managerOf(const BaseObject& o) { return o.*(&SetUp::objm); }
    // The terrain the object was given, null for a kind that was given none; the rows' terrain
    // flag is checked against this.
    static const game::LandMng* terrainOf(const BaseObject& o) { return o.*(&SetUp::landmng); }
    // Null for a kind that builds its own skin.
    static game::TextureArrayPtr framesOf(const BaseObject& o) {
        // _img is the object's texture movie; its frame set is what imageKeyOf looks up among the
        // registered images.
        const auto& movie = o.*(&SetUp::_img);
        return movie ? movie->frames() : nullptr;
    }
};

// The manager with the boss bar replaced by a log of the bosses put on it.
class BossBarLog : public ObjManager {
public:
    // The bosses handed to the bar, in call order; a boss test compares the last one with the
    // newest enemy.
    std::vector<std::shared_ptr<game::Enimy>> bosses;
    // Replaces the bar so that a boss's set-up only appends here, and the calls can be counted and
    // matched.
    void setCntBoss(const std::shared_ptr<game::Enimy>& boss) override { bosses.push_back(boss); }
};

// Each test gets a new manager, new assets and a new world clip; nothing is carried over between
// tests.
class ObjManagerFactoryTest : public ::testing::Test {
protected:
    ObjManagerFactoryTest() {
        // Called before init, so the sound that createEblt1 starts, checked in the sound test, is
        // in the library when a shot is made.
        rt::SoundLibrary::loadShipped();
        // The world clip becomes the container for the skins: the sweep checks that each made
        // skin's parent is this clip.
        objm.init(world, nullptr, nullptr, nullptr);
        // Bounds far larger than the (300, 200) point where the rows make their objects.
        objm.lvRect = rt::Rectangle(0, 0, 10000, 2000);
    }

    // A bare clip standing at (x, y); operations that take a marker read the new object's place
    // from it.
    static rt::MovieClipPtr markerAt(double x, double y) {
        auto marker = std::make_shared<rt::MovieClip>();
        marker->setX(x);
        marker->setY(y);
        return marker;
    }

    // The names of the lists that hold `object`, each of which must hold it
    // once and last.
    Lists listsOf(const ObjectPtr& object) const {
        // Filled with the name of every list in which the object appears; the rows compare this
        // set for exact equality, so an extra list fails as surely as a missing one.
        Lists names;
        const auto check = [&](const char* name, const auto& list) {
            std::size_t count = 0;
            // The lists hold different element types, so each element is brought to BaseObject*
            // and compared by address, not by value.
            for (const auto& element : list) count += static_cast<const BaseObject*>(element.get()) == object.get();
            // A list that does not hold the object adds no name and no check.
            if (count == 0) return;
            names.insert(name);
            EXPECT_EQ(count, 1u) << name;
            // The object must be the last element, meaning the factory appended it; this only has
            // teeth because the footman made first already sits in the shared lists.
            EXPECT_EQ(static_cast<const BaseObject*>(list.back().get()), object.get()) << name << ": not appended";
        };
        check("loopers", objm._loopers);
        check("mvs", objm._mvs);
        check("ps", objm._ps);
        check("rigis", objm._rigis);
        check("touchers", objm._touchers);
        check("beBlocker", objm._beBlocker);
        check("bullets", objm._bullets);
        check("enms", objm._enms);
        check("enmblt", objm._enmblt);
        // The blocker list holds IBlocker pointers, so it is matched by the object's IBlocker
        // address; it gets no once-only or appended check.
        if (const auto* blocker = dynamic_cast<const game::IBlocker*>(object.get())) {
            for (const auto& element : objm._blockers)
                if (element.get() == blocker) names.insert("blockers");
        }
        return names;
    }

    // The key of the frame set an object shows; "" for a skin of its own.
    static std::string imageKeyOf(const BaseObject& object) {
        // A linear search of the registered images for the same frame-set pointer: a shared frame
        // set answers the first key that holds it.
        const game::TextureArrayPtr frames = SetUp::framesOf(object);
        for (const auto& [key, registered] : game::ImgAsset::ins().images)
            if (registered == frames) return key;
        // Frames that match no key answer "(unregistered)", which no row expects, so a skin copied
        // or built elsewhere fails the image check.
        return frames ? "(unregistered)" : "";
    }

    // Members are built in declaration order, so the game state, clips and images exist before the
    // manager and world, and are torn down after them.
    worldtest::ScopedGameState state;
    fixtures::ScopedClasses clips{kClips, kClipClasses};
    fixtures::ScopedImages images{kImageKeys, kFramesPerImage};
    rt::MovieClipPtr world = std::make_shared<rt::MovieClip>();
    // The boss-logging manager, so creating a boss in any test records it instead of showing a
    // bar.
    BossBarLog objm;
};

// One row per factory operation that makes a world object at (300, 200) or
// at a marker standing there.
struct Row {
    // Shown by SCOPED_TRACE, so a failure names the operation.
    const char* method;
    // Given the manager and a marker at (300, 200); operations that take coordinates ignore the
    // marker.
    std::function<ObjectPtr(ObjManager&, const rt::MovieClipPtr&)> make;
    // Compared with typeid of the made object, so a derived kind does not pass for its base: Drum2
    // must be exactly Drum2.
    const std::type_info& kind;
    double x;
    double y;
    // Half-width and half-height of the box: the terrain marker drawn 200 x 20 gives 100 and 10.
    double hw;
    double hh;
    // Null: the kind builds its own skin.
    const char* image;
    // Null: no record.
    const CastData::Table* table;
    // The index into the table whose "id" field the made object's id must equal; unused when table
    // is null.
    std::size_t record;
    // True when the object is given the manager's terrain, false when it is given none.
    bool terrain;
    // The exact set of list names listsOf must answer for the object.
    Lists lists;
    // True when the operation returns the object it made, which must then be the very pointer at
    // the back of _loopers.
    bool returned;
};

// A row for an operation with nothing to return.
template <class Make>
std::function<ObjectPtr(ObjManager&, const rt::MovieClipPtr&)> none(Make make) {
    // Makes a void operation fit the row type: it answers null, which the sweep expects when
    // returned is false.
    return [make](ObjManager& m, const rt::MovieClipPtr& marker) {
        make(m, marker);
        return ObjectPtr();
    };
}

std::vector<Row> factoryRows() {
    // Rows keep pointers to its tables, so the singleton must outlive the rows.
    const CastData& data = CastData::ins();
    // Shared list sets: every row's set holds "loopers", which is why the sweep can always read
    // the made object from _loopers.back().
    const Lists enemy{"loopers", "enms"};
    const Lists walker{"loopers", "rigis", "enms"};
    const Lists barrel{"loopers", "rigis", "enms", "beBlocker", "blockers"};
    const Lists bullet{"bullets", "loopers"};
    const Lists enemyShot{"loopers", "enmblt"};
    using M = ObjManager&;
    using C = const rt::MovieClipPtr&;
    // Notable rows: createEnmShield takes no position and its object stands at (1, 1); Drum and
    // Drum2 share enemy record 16; createEnmRocket and createAirBomb read enemy records though
    // they make shots; createRobotShooter and the player build their own skins, so image is null.
    return {
        {"createPlayer", none([](M m, C c) { m.createPlayer(c); }), typeid(game::Player), 300, 200, 10, 25, nullptr,
         nullptr, 0, true, {"ps", "rigis", "beBlocker", "loopers"}, false},
        {"createItem", none([](M m, C) { m.createItem(3, 300, 200); }), typeid(game::GameItem), 300, 200, 12, 10,
         "itemImg", &data.item, 3, true, {"beBlocker", "rigis", "touchers", "loopers"}, false},
        {"createNail", none([](M m, C c) { m.createNail(c); }), typeid(game::Nail), 300, 200, 36, 10, "nailImg",
         nullptr, 0, false, {"loopers", "touchers"}, false},
        {"createCoinEft", none([](M m, C) { m.createCoinEft(300, 200, 25); }), typeid(game::CoinEffect), 300, 200, 2,
         2, nullptr, nullptr, 0, false, {"loopers"}, false},
        {"createEft", none([](M m, C) { m.createEft(101, 300, 200, 0, 1); }), typeid(game::Effect), 300, 200, 2, 2,
         "eftImg101", nullptr, 0, false, {"loopers"}, false},

        {"createBullet1", none([](M m, C) { m.createBullet1(300, 200, 0); }), typeid(game::Bullet1), 300, 200, 2, 2,
         "bltImg1", &data.blt, 0, true, bullet, false},
        {"createBullet2", none([](M m, C) { m.createBullet2(300, 200, 0); }), typeid(game::Bullet2), 300, 200, 2, 2,
         "bltImg2", &data.blt, 1, true, bullet, false},
        {"createBullet3", none([](M m, C) { m.createBullet3(300, 200, 0); }), typeid(game::Bullet3), 300, 200, 5, 5,
         "bltImg4", &data.blt, 2, true, bullet, false},
        {"createRocketBullet", none([](M m, C) { m.createRocketBullet(300, 200, 0); }), typeid(game::RocketBullet), 300,
         200, 5, 5, "bltImg3", &data.blt, 3, true, bullet, false},
        {"createLazerBullet", none([](M m, C) { m.createLazerBullet(300, 200, 0); }), typeid(game::LazerBullet), 300,
         200, 5, 5, "bltImg6", &data.blt, 4, true, bullet, false},
        {"createGrenadeBullet", none([](M m, C) { m.createGrenadeBullet(300, 200, 0); }), typeid(game::BoomBullet),
         300, 200, 10, 10, "bltImg1", &data.blt, 5, true, bullet, false},
        {"createGravBullet", none([](M m, C) { m.createGravBullet(300, 200, 0); }), typeid(game::GravBullet), 300, 200,
         10, 10, "bltImg1", &data.blt, 6, true, bullet, false},
        {"createHandGrenade", none([](M m, C) { m.createHandGrenade(300, 200, 0); }), typeid(game::HandGrenade), 300,
         200, 10, 10, "bltImg7", &data.blt, 7, true, bullet, false},

        {"createEblt1", [](M m, C) { return ObjectPtr(m.createEblt1(300, 200, 0)); }, typeid(game::SmallBlt), 300, 200,
         2, 2, "ebltImg1", &data.eblt, 0, true, enemyShot, true},
        {"createEnmGre", [](M m, C) { return ObjectPtr(m.createEnmGre(300, 200, 0)); }, typeid(game::EnmGrenade), 300,
         200, 2, 2, "ebltImg5", &data.eblt, 1, true, enemyShot, true},
        {"createMortarBlt", [](M m, C) { return ObjectPtr(m.createMortarBlt(300, 200, 0)); }, typeid(game::MortarBlt),
         300, 200, 2, 2, "ebltImg2", &data.eblt, 2, true, enemyShot, true},
        {"createEnmFire", [](M m, C) { return ObjectPtr(m.createEnmFire(300, 200, 0)); }, typeid(game::FireBlt), 300,
         200, 15, 15, "ebltImg7", &data.eblt, 3, false, enemyShot, true},
        {"createEnmShell", [](M m, C) { return ObjectPtr(m.createEnmShell(300, 200, 0)); }, typeid(game::EnmShell), 300,
         200, 12, 12, "ebltImg8", &data.eblt, 4, true, enemyShot, true},
        {"createBoss1Blt", [](M m, C) { return ObjectPtr(m.createBoss1Blt(300, 200, 0)); }, typeid(game::Boss1Blt), 300,
         200, 17, 17, "bossBltImg1", &data.eblt, 5, true, enemyShot, true},
        {"createGhostFire", [](M m, C) { return ObjectPtr(m.createGhostFire(300, 200)); }, typeid(game::GhostFire), 300,
         200, 21, 21, "ebltImg7", &data.eblt, 6, true, enemyShot, true},
        {"createElecLight", [](M m, C) { return ObjectPtr(m.createElecLight(300, 200, 0)); }, typeid(game::ElecLight),
         300, 200, 21, 21, "bossBltImg2", &data.eblt, 7, true, enemyShot, true},

        {"createFootman", [](M m, C c) { return ObjectPtr(m.createFootman(c)); }, typeid(game::Footman), 300, 200, 12,
         28, "footmanImg", &data.enm, 0, true, walker, true},
        {"createThrower", none([](M m, C c) { m.createThrower(c); }), typeid(game::Thrower), 300, 200, 12, 28,
         "throwerImg", &data.enm, 1, false, enemy, false},
        {"createRocketMan", none([](M m, C c) { m.createRocketMan(c); }), typeid(game::RocketMan), 300, 200, 12, 28,
         "rocketManImg", &data.enm, 2, true, walker, false},
        {"createEnmRocket", [](M m, C) { return ObjectPtr(m.createEnmRocket(300, 200, 5)); }, typeid(game::RocketBlt),
         300, 200, 10, 10, "ebltImg6", &data.enm, 3, true, enemy, true},
        {"createShieldMan", none([](M m, C c) { m.createShieldMan(c); }), typeid(game::ShieldMan), 300, 200, 12, 28,
         "shieldManImg", &data.enm, 4, true, walker, false},
        {"createEnmShield", [](M m, C) { return ObjectPtr(m.createEnmShield()); }, typeid(game::EnmShield), 1, 1, 7,
         20, "shieldImg", &data.enm, 5, false, enemy, true},
        {"createShootMan", none([](M m, C c) { m.createShootMan(c); }), typeid(game::ShootMan), 300, 200, 24, 28,
         "shootManImg", &data.enm, 6, false, enemy, false},
        {"createMortarMan", none([](M m, C c) { m.createMortarMan(c); }), typeid(game::MortarMan), 300, 200, 12, 24,
         "mortarManImg", &data.enm, 7, false, enemy, false},
        {"createFireMan", none([](M m, C c) { m.createFireMan(c); }), typeid(game::FireMan), 300, 200, 12, 28,
         "fireManImg", &data.enm, 8, true, walker, false},
        {"createBitFootMan", [](M m, C c) { return ObjectPtr(m.createBitFootMan(c)); }, typeid(game::BigFootMan), 300,
         200, 22, 48, "bigFootMan", &data.enm, 9, true, walker, true},
        {"createSmallRobot", none([](M m, C c) { m.createSmallRobot(c); }), typeid(game::SmallRobot), 300, 200, 9, 12,
         "smallRobotImg", &data.enm, 10, true, walker, false},
        {"createFlyRobot", none([](M m, C c) { m.createFlyRobot(c); }), typeid(game::FlyRobot), 300, 200, 13, 7,
         "flyRobotImg", &data.enm, 11, false, enemy, false},
        {"createTank", none([](M m, C c) { m.createTank(c); }), typeid(game::EnmTank), 300, 200, 58, 32, "tankImg",
         &data.enm, 12, true, walker, false},
        {"createAirplane", none([](M m, C c) { m.createAirplane(c); }), typeid(game::EnmAirplane), 300, 200, 67, 26,
         "airplaneImg", &data.enm, 13, true, enemy, false},
        {"createAirBomb", [](M m, C) { return ObjectPtr(m.createAirBomb(300, 200, 5)); }, typeid(game::AirBomb), 300,
         200, 10, 10, "ebltImg4", &data.enm, 14, true, walker, true},
        {"createBunker", none([](M m, C c) { m.createBunker(c); }), typeid(game::Bunker), 300, 200, 45, 37,
         "bunkerImg", &data.enm, 15, true, enemy, false},
        {"createDrum", none([](M m, C c) { m.createDrum(c); }), typeid(game::Drum), 300, 200, 21, 28, "drumImg",
         &data.enm, 16, true, barrel, false},
        {"createDrum2", none([](M m, C c) { m.createDrum2(c); }), typeid(game::Drum2), 300, 200, 27, 26, "boxImg",
         &data.enm, 16, true, barrel, false},
        {"createRobotShooter", none([](M m, C c) { m.createRobotShooter(c); }), typeid(game::RobotShooter), 300, 200,
         15, 15, nullptr, &data.enm, 18, false, enemy, false},
        {"createItemBox", none([](M m, C c) { m.createItemBox(c); }), typeid(game::ItemBox), 300, 200, 19, 14,
         "itemBoxImg", &data.enm, 17, true, {"loopers", "rigis", "beBlocker", "enms"}, false},
        {"createBoss1", none([](M m, C) { m.createBoss1(300, 200); }), typeid(game::Boss1), 300, 200, 12, 35,
         "bossImg1", &data.boss, 0, true, walker, false},
        {"createBoss2", none([](M m, C) { m.createBoss2(300, 200); }), typeid(game::Boss2), 300, 200, 12, 33,
         "bossImg2", &data.boss, 1, true, walker, false},
        {"createBoss3", none([](M m, C) { m.createBoss3(300, 200); }), typeid(game::Boss3), 300, 200, 25, 25,
         "bossImg3", &data.boss, 2, true, enemy, false},
        {"createBoss4", none([](M m, C) { m.createBoss4(300, 200); }), typeid(game::Boss4), 300, 200, 20, 33,
         "bossImg4", &data.boss, 3, true, enemy, false},
        {"createBoss5", none([](M m, C) { m.createBoss5(300, 200); }), typeid(game::Boss5), 300, 200, 31, 55,
         "bossImg5", &data.boss, 4, true, walker, false},
    };
}

TEST_F(ObjManagerFactoryTest, EveryKindIsMadeWithItsBoxImageRecordTerrainAndLists) {
    // Without an earlier object, a list holding only the new one would pass the "appended" check
    // whatever the factory did.
    objm.createFootman(markerAt(10, 10));  // made first: each new object goes after it
    for (const Row& row : factoryRows()) {
        SCOPED_TRACE(row.method);
        const ObjectPtr returned = row.make(objm, markerAt(300, 200));
        // The made object is found in _loopers rather than through the return value, since most
        // operations return nothing.
        const ObjectPtr made = objm._loopers.back();
        const BaseObject& o = *made;

        // typeid of a reference through a polymorphic base gives the dynamic type, so this
        // compares the object's real kind.
        EXPECT_TRUE(typeid(o) == row.kind) << typeid(o).name();
        EXPECT_EQ(o.x, row.x);
        EXPECT_EQ(o.y, row.y);
        EXPECT_EQ(o.hw, row.hw);
        EXPECT_EQ(o.hh, row.hh);
        EXPECT_EQ(SetUp::managerOf(o), &objm);
        // A kind with its own skin has no texture movie and must answer "", not "(unregistered)".
        EXPECT_EQ(imageKeyOf(o), row.image ? row.image : "");
        ASSERT_TRUE(o.skin);
        // Every kind, including those that return nothing, must have put its skin in the world
        // clip.
        EXPECT_EQ(o.skin->parent(), world.get());
        if (row.table) {
            // For example createBullet3 reads blt record 2, so its object's id equals that
            // record's "id", not its row position.
            EXPECT_EQ(o.id, row.table->data(row.record)["id"].toInt());
        }
        // Compares the pointer: a terrained object must point at the manager's own _land, not a
        // copy.
        EXPECT_EQ(SetUp::terrainOf(o), row.terrain ? &objm._land : nullptr);
        EXPECT_EQ(listsOf(made), row.lists);
        EXPECT_EQ(returned, row.returned ? made : nullptr);
    }
}

TEST_F(ObjManagerFactoryTest, TheSoldierTakesHisOwnBoxFromHisClipAndIsTheFirstPlayer) {
    objm.createPlayer(markerAt(50, 300));
    ASSERT_EQ(objm._ps.size(), 1u);
    const std::shared_ptr<game::Player> soldier = objm._ps[0];
    EXPECT_EQ(soldier->x, 50);
    EXPECT_EQ(soldier->y, 300);
    EXPECT_EQ(soldier->hw, 10);
    EXPECT_EQ(soldier->hh, 25);
    // The predicted rectangle is larger than the soldier's box: 12 by 28 against 10 by 25.
    const game::BaseRect& predicted = soldier->preUpdate();
    // The box of 10 by 25 is half of the 20 by 50 rectangle named "rect" in PlrImg.
    EXPECT_EQ(predicted.hw, 12);
    EXPECT_EQ(predicted.hh, 28);
    // The soldier's authored clip sits inside his skin, not in the world clip directly.
    EXPECT_EQ(soldier->_mcImg->parent(), soldier->skin.get());
}

struct LandCase {
    // True puts the rectangle in land2, false in land1.
    bool oneWay;
    // Applied to both axes of the marker before it is turned.
    double scale;
    double hw;
    double hh;
};

TEST_F(ObjManagerFactoryTest, ATerrainMarkerBecomesATurnedRectangleOfItsUnturnedSize) {
    // Scale 2 doubles the 100 by 10 half size to 200 by 20; the 30-degree turn does not enter the
    // size, which is measured as drawn, unturned.
    const LandCase cases[] = {{false, 1, 100, 10}, {true, 1, 100, 10}, {false, 2, 200, 20}};
    for (const LandCase& c : cases) {
        SCOPED_TRACE(c.oneWay ? "one-way" : "solid");
        // A new LandMng per case, so each case finds exactly one rectangle in its list.
        objm._land = game::LandMng();
        // A real instance of the authored marker, so its drawn extent of 200 by 20 is what the
        // size comes from.
        auto marker = game::GetObj::byNameAs<rt::MovieClip>("FactoryLand");
        marker->setX(300);
        marker->setY(400);
        marker->setScaleX(c.scale);
        marker->setScaleY(c.scale);
        marker->setRotation(30);

        objm.createLand(marker, c.oneWay);

        // One-way terrain goes to land2 and solid to land1; the other list must stay empty.
        const auto& into = c.oneWay ? objm._land.land2 : objm._land.land1;
        const auto& other = c.oneWay ? objm._land.land1 : objm._land.land2;
        ASSERT_EQ(into.size(), 1u);
        EXPECT_TRUE(other.empty());
        EXPECT_EQ(into[0].x, 300);
        EXPECT_EQ(into[0].y, 400);
        EXPECT_NEAR(into[0].hw, c.hw, 1e-9);
        EXPECT_NEAR(into[0].hh, c.hh, 1e-9);
        // The rectangle keeps the marker's 30 degrees while the marker itself ends at rotation 0.
        EXPECT_EQ(into[0].rotation(), 30);
        EXPECT_EQ(marker->rotation(), 0);
        // The used marker is queued on _readyDelete, the last entry each time.
        EXPECT_EQ(objm._readyDelete.back(), marker);
    }
    // Terrain makes no world object: nothing is looped and nothing is added to the world clip.
    EXPECT_TRUE(objm._loopers.empty());
    EXPECT_EQ(world->numChildren(), 0);
}

struct ShotCase {
    const char* method;
    std::function<void(ObjManager&)> fire;
    std::size_t record;
    // False for the two thrown kinds, which keep their record's attack alone.
    bool takesGunAttack;
};

TEST_F(ObjManagerFactoryTest, TheSoldiersShotsFlyFromTheirPointAndTheGunsAddTheGunsAttack) {
    // A gun attack of 2 makes the bonus visible in the expected attack values.
    objm.cntGun->at = 2;
    const double angle = 0.5;
    const ShotCase cases[] = {
        {"Bullet1", [=](ObjManager& m) { m.createBullet1(10, 20, angle); }, 0, true},
        {"Bullet2", [=](ObjManager& m) { m.createBullet2(10, 20, angle); }, 1, true},
        {"Bullet3", [=](ObjManager& m) { m.createBullet3(10, 20, angle); }, 2, true},
        {"RocketBullet", [=](ObjManager& m) { m.createRocketBullet(10, 20, angle); }, 3, true},
        {"LazerBullet", [=](ObjManager& m) { m.createLazerBullet(10, 20, angle); }, 4, true},
        {"BoomBullet", [=](ObjManager& m) { m.createGrenadeBullet(10, 20, angle); }, 5, true},
        {"GravBullet", [=](ObjManager& m) { m.createGravBullet(10, 20, angle); }, 6, false},
        {"HandGrenade", [=](ObjManager& m) { m.createHandGrenade(10, 20, angle); }, 7, false},
    };
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.method);
        c.fire(objm);
        const auto shot = objm._bullets.back();
        const rt::XmlNode record = CastData::ins().blt.data(c.record);
        // For Bullet1, at is its record's "at" plus 2; GravBullet and HandGrenade take only the
        // record's value.
        EXPECT_EQ(shot->at, record["at"].number() + (c.takesGunAttack ? 2 : 0));
        // Each player shot is handed the manager's enemy list to hit.
        EXPECT_EQ(shot->enms, &objm._enms);
        // Speed is split by the angle: with angle 0.5, vx is about 0.8776 times the record's "spd"
        // and vy about 0.4794 times it.
        EXPECT_DOUBLE_EQ(shot->vx, std::cos(angle) * record["spd"].number());
        EXPECT_DOUBLE_EQ(shot->vy, std::sin(angle) * record["spd"].number());
        // The skin starts at the firing point (10, 20).
        EXPECT_EQ(shot->skin->x(), 10);
        EXPECT_EQ(shot->skin->y(), 20);
    }
    const auto& bullet1 = objm._bullets[0]->skin;
    // Bullet1's skin is drawn at half scale while Bullet2's stays at full scale.
    EXPECT_EQ(bullet1->scaleX(), 0.5);
    EXPECT_EQ(bullet1->scaleY(), 0.5);
    EXPECT_EQ(objm._bullets[1]->skin->scaleX(), 1);
}

struct EnemyShotCase {
    const char* method;
    std::function<std::shared_ptr<game::EnmBlt>(ObjManager&)> fire;
    std::size_t record;
    // Null: it is not aimed and keeps its own starting speed.
    std::optional<double> angle;
};

TEST_F(ObjManagerFactoryTest, EnemyShotsTakeTheLevelsAttackAndAreAimedExceptTheGhostFire) {
    // Level 2, so the level bonus is twice the "lvAtAdd" value of the other table.
    game::DataManager::lvNum = 2;
    const double bonus = 2 * CastData::ins().other["lvAtAdd"].number();
    const double angle = 2;
    const EnemyShotCase cases[] = {
        {"SmallBlt", [=](ObjManager& m) { return m.createEblt1(10, 20, angle); }, 0, angle},
        {"EnmGrenade", [=](ObjManager& m) { return m.createEnmGre(10, 20, angle); }, 1, angle},
        {"MortarBlt", [=](ObjManager& m) { return m.createMortarBlt(10, 20, angle); }, 2, angle},
        {"FireBlt", [=](ObjManager& m) { return m.createEnmFire(10, 20, angle); }, 3, angle},
        {"EnmShell", [=](ObjManager& m) { return m.createEnmShell(10, 20, angle); }, 4, angle},
        {"Boss1Blt", [=](ObjManager& m) { return m.createBoss1Blt(10, 20, angle); }, 5, angle},
        {"GhostFire", [](ObjManager& m) { return m.createGhostFire(10, 20); }, 6, std::nullopt},
        {"ElecLight", [=](ObjManager& m) { return m.createElecLight(10, 20, angle); }, 7, angle},
    };
    for (const EnemyShotCase& c : cases) {
        SCOPED_TRACE(c.method);
        const auto shot = c.fire(objm);
        const rt::XmlNode record = CastData::ins().eblt.data(c.record);
        // Every enemy shot, the ghost fire included, takes its record's attack plus the level
        // bonus.
        EXPECT_EQ(shot->at, record["at"].number() + bonus);
        // Each enemy shot is handed the manager's player list as its targets.
        EXPECT_EQ(shot->ps, &objm._ps);
        const double speed = record["spd"].number();
        // The ghost fire ignores any angle and starts at vx 0.8 and vy 0, whatever its record's
        // speed.
        EXPECT_DOUBLE_EQ(shot->vx, c.angle ? std::cos(*c.angle) * speed : 0.8);
        EXPECT_DOUBLE_EQ(shot->vy, c.angle ? std::sin(*c.angle) * speed : 0);
    }
    // The last enemy shot made in the loop is the ElecLight, so the back of _enmblt is the beam.
    const auto beam = std::dynamic_pointer_cast<game::ElecLight>(objm._enmblt.back());
    // The beam's rectangle centre lies 320 along the angle from the firing point: with angle 2, x
    // is 10 + 320 times cos 2, about -123.2.
    EXPECT_DOUBLE_EQ(beam->bd.x, 10 + 320 * std::cos(angle));
    // The skin is turned to the same rotation as the beam's rectangle.
    EXPECT_DOUBLE_EQ(beam->skin->rotation(), beam->bd.rotation());
}

TEST_F(ObjManagerFactoryTest, EverySmallEnemyBulletStartsTheShotSound) {
    for (int shot = 0; shot < 2; ++shot) {
        // The play log accumulates across calls, so each shot is checked by the growth of the log,
        // not its size.
        const std::size_t before = rt::Mixer::shared()->playLog().size();
        objm.createEblt1(0, 0, 0);
        // Exactly one play per small enemy bullet, the second shot included.
        ASSERT_EQ(rt::Mixer::shared()->playLog().size(), before + 1);
        EXPECT_EQ(rt::Mixer::shared()->playLog().back().sound, "FireSnd1");
        EXPECT_EQ(rt::Mixer::shared()->playLog().back().volume, 0.3);
    }
    const std::size_t before = rt::Mixer::shared()->playLog().size();
    objm.createEnmShell(0, 0, 0);
    // An enemy shell starts no sound of its own.
    EXPECT_EQ(rt::Mixer::shared()->playLog().size(), before);
}

TEST_F(ObjManagerFactoryTest, AnEffectTakesItsPlaysThenScalesThenRotation) {
    // The fourth argument is the rotation and the fifth the plays; scales default to 1 when not
    // given.
    objm.createEft(7, 100, 50, 0, 1);
    auto plain = std::dynamic_pointer_cast<game::Effect>(objm._loopers.back());
    EXPECT_EQ(plain->id, 7);
    EXPECT_EQ(plain->times, 1);
    EXPECT_EQ(plain->skin->scaleX(), 1);
    EXPECT_EQ(plain->skin->scaleY(), 1);
    EXPECT_EQ(plain->skin->rotation(), 0);
    EXPECT_EQ(imageKeyOf(*plain), "eftImg7");

    // Scale -1 mirrors the effect horizontally and 0.5 halves its height, with rotation 30 and two
    // plays.
    objm.createEft(1, 100, 50, 30, 2, -1, 0.5);
    auto mirrored = std::dynamic_pointer_cast<game::Effect>(objm._loopers.back());
    EXPECT_EQ(mirrored->times, 2);
    EXPECT_EQ(mirrored->skin->scaleX(), -1);
    EXPECT_EQ(mirrored->skin->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(mirrored->skin->rotation(), 30);
    // The effect id selects the image key: id 1 shows eftImg1 and id 7 shows eftImg7.
    EXPECT_EQ(imageKeyOf(*mirrored), "eftImg1");
    EXPECT_EQ(mirrored->skin->x(), 100);

    // eftImg10 is not among kImageKeys, and creating effect 10 throws std::out_of_range.
    EXPECT_THROW(objm.createEft(10, 0, 0, 0, 1), std::out_of_range);
}

TEST_F(ObjManagerFactoryTest, AnItemHopsUpShowingTheFrameItsRecordNames) {
    // A soldier is put in _ps before the item is made.
    objm._ps.push_back(std::make_shared<game::Player>());
    objm.createItem(3, 40, 60);
    const auto item = std::dynamic_pointer_cast<game::GameItem>(objm._loopers.back());
    const rt::XmlNode record = CastData::ins().item.data(3);
    // The item starts moving up at 3 per tick, y growing downwards.
    EXPECT_EQ(item->vy, -3);
    EXPECT_EQ(item->addHp, record["addHp"].number());
    const auto movie = item->skin->getChildAt<game::TextureMovie>(0);
    // The texture movie inside the item's skin is held on the frame given by the record's "id".
    EXPECT_EQ(movie->currentFrame(), static_cast<std::uint32_t>(record["id"].toInt()));
}

struct CrateCase {
    // Set on the marker as its "itid" property.
    const char* itid;  // null: the marker has none
    // The item number the crate must hold; empty when the crate must draw one.
    std::optional<std::int32_t> item;  // none: drawn at random
};

TEST_F(ObjManagerFactoryTest, ACrateLeavesTheItemItsMarkerNamesOrARandomOne) {
    // Only 1 to 7 are taken as written, with "3.9" cut to 3; zero, eight, negative and non-numeric
    // values fall back to a draw.
    const CrateCase cases[] = {
        {nullptr, std::nullopt}, {"0", std::nullopt},  {"7", 7},           {"3.9", 3},
        {"8", std::nullopt},     {"-1", std::nullopt}, {"x", std::nullopt}, {"", std::nullopt},
    };
    constexpr std::uint64_t kSeed = 14;
    // The first two draws from seed 14 are recorded, so each crate's draw can be predicted after
    // reseeding.
    rt::Random::instance().seed(kSeed);
    const double first = rt::mathRandom();
    const double second = rt::mathRandom();
    for (const CrateCase& c : cases) {
        SCOPED_TRACE(c.itid ? c.itid : "(none)");
        auto marker = markerAt(300, 200);
        if (c.itid) marker->setProp("itid", c.itid);
        // Reseeding before each crate makes its draw, if any, the first one from seed 14.
        rt::Random::instance().seed(kSeed);

        objm.createItemBox(marker);

        const auto crate = std::dynamic_pointer_cast<game::ItemBox>(objm._loopers.back());
        // A drawn item is toInt(first * 8), 0 to 7: a first draw of 0.6 would give 4.8 and item 4.
        EXPECT_EQ(crate->itid, c.item.value_or(rt::toInt(first * 8)));
        // The crate's draw, if any, comes first: the next one is the following.
        EXPECT_EQ(rt::mathRandom(), c.item ? first : second);
    }
}

TEST_F(ObjManagerFactoryTest, BarrelsPushTheBodiesBlockersPushAndStandAmongThem) {
    // The soldier is made first, so he is _beBlocker[0] and the barrels are at 1 and 2.
    objm.createPlayer(markerAt(0, 0));
    objm.createDrum(markerAt(100, 0));
    objm.createDrum2(markerAt(200, 0));
    // Only the two barrels go in the blocker list; the soldier does not.
    ASSERT_EQ(objm._blockers.size(), 2u);
    for (const auto& body : {objm._beBlocker[1], objm._beBlocker[2]}) {
        // Drum2's object casts to Drum as well, so both barrels are checked through the same type.
        const auto barrel = std::dynamic_pointer_cast<game::Drum>(body);
        ASSERT_TRUE(barrel);
        // Each barrel's push list is the manager's _beBlocker, the list it stands in itself.
        EXPECT_EQ(barrel->_rigis, &objm._beBlocker);
    }
}

TEST_F(ObjManagerFactoryTest, OnlyTheBunkerTakesItsMarkersMirrorAndTurn) {
    auto marker = markerAt(0, 0);
    // A horizontal mirror with translation (500, 320): the bunker must take both from the marker's
    // matrix.
    marker->transform().setMatrix(rt::Matrix(-1, 0, 0, 1, 500, 320));
    objm.createBunker(marker);
    const auto bunker = objm._enms.back();
    // The mirror moves to the bunker's skin as scaleX -1, while its box stays 45 by 37.
    EXPECT_EQ(bunker->skin->scaleX(), -1);
    EXPECT_EQ(bunker->skin->scaleY(), 1);
    EXPECT_EQ(bunker->skin->x(), 500);
    EXPECT_EQ(bunker->x, 500);
    EXPECT_EQ(bunker->y, 320);
    EXPECT_EQ(bunker->hw, 45);
    EXPECT_EQ(bunker->hh, 37);

    // The same mirrored marker, now also turned 45 degrees, is used for a footman.
    marker->setRotation(45);
    objm.createFootman(marker);
    const auto footman = objm._enms.back();
    // The footman takes neither the mirror nor the turn, only the marker's x.
    EXPECT_EQ(footman->skin->scaleX(), 1);
    EXPECT_EQ(footman->skin->rotation(), 0);
    EXPECT_EQ(footman->x, marker->x());
}

TEST_F(ObjManagerFactoryTest, AShieldBearersShieldIsMadeInItsSetUpBeforeTheBearerJoins) {
    objm.createShieldMan(markerAt(300, 200));
    // The shield is appended to _enms before its bearer, so it is at index 0 and the bearer at 1.
    ASSERT_EQ(objm._enms.size(), 2u);
    const auto bearer = std::dynamic_pointer_cast<game::ShieldMan>(objm._enms[1]);
    ASSERT_TRUE(bearer);
    EXPECT_EQ(objm._enms[0], bearer->shield);
    // The shield also leads _loopers, made during the bearer's set-up.
    EXPECT_EQ(objm._loopers[0], bearer->shield);
    // The shield stands 19 right of and 2 below the bearer's (300, 200).
    EXPECT_EQ(bearer->shield->x, 319);
    EXPECT_EQ(bearer->shield->y, 202);
    // The shield's skin is the second child of the world clip.
    EXPECT_EQ(world->getChildAt(1), bearer->shield->skin);
    // Only the bearer is a rigid body; the shield joins no rigid list.
    EXPECT_EQ(objm._rigis.size(), 1u);
}

TEST_F(ObjManagerFactoryTest, BossesArmTheBossBarThemselvesAndTheTankWaits) {
    objm.createTank(markerAt(300, 200));
    // A tank, however large, puts nothing on the boss bar.
    EXPECT_TRUE(objm.bosses.empty());
    const std::function<void()> bosses[] = {
        [&] { objm.createBoss1(0, 0); }, [&] { objm.createBoss2(0, 0); }, [&] { objm.createBoss3(0, 0); },
        [&] { objm.createBoss4(0, 0); }, [&] { objm.createBoss5(0, 0); },
    };
    for (const auto& create : bosses) {
        create();
        ASSERT_FALSE(objm.bosses.empty());
        // Each boss puts itself on the bar, and that boss is the newest enemy, so the set-up runs
        // after the boss joins _enms.
        EXPECT_EQ(objm.bosses.back(), objm._enms.back());
    }
    EXPECT_EQ(objm.bosses.size(), 5u);
}

TEST_F(ObjManagerFactoryTest, ALoopingMovieIsRasterisedFromItsClipButNeitherManagedNorShown) {
    // A real instance of the three-frame clip, at (70, 80).
    auto clip = game::GetObj::byNameAs<rt::MovieClip>("FactoryThreeFrames");
    clip->setX(70);
    clip->setY(80);
    objm.createLoopMovie(clip);
    ASSERT_EQ(objm._mvs.size(), 1u);
    const auto movie = objm._mvs[0];
    EXPECT_EQ(objm._loopers.back(), movie);
    // Each of the clip's three frames becomes one texture of the movie.
    EXPECT_EQ(SetUp::framesOf(*movie)->texs.size(), 3u);
    // A looping movie is given no manager, and its skin is not added to the world clip.
    EXPECT_EQ(SetUp::managerOf(*movie), nullptr);
    EXPECT_EQ(movie->skin->parent(), nullptr);
    // Its x is taken from the clip's position.
    EXPECT_EQ(movie->x, 70);
    EXPECT_EQ(movie->hw, 2);
}

}  // namespace

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/WorldFixture.h"
#include "game/display/TextureMovie.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/enimys/AirBomb.h"
#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/inGame/inGameObjs/enimys/Footman.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/Boss1Blt.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmGrenade.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmShell.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/FireBlt.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/MortarBlt.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/RocketBlt.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/SmallBlt.h"
#include "runtime/content/SoundLibrary.h"
#include "runtime/core/Random.h"
#include "runtime/media/Mixer.h"

// A world for the enemy tests: a manager that records what the enemies ask of
// it and a soldier who records his hurts.
namespace enemytest {

// The soldier: no skin, no keys, every hurt recorded.
class Soldier : public game::Player {
public:
    struct Hurt {
        double damage;
        std::int32_t type;
        std::int32_t direction;
    };

    std::vector<Hurt> hits;

    void readKey() override {}
    void hurt(double damage, std::int32_t type, std::int32_t direction) override {
        hits.push_back({damage, type, direction});
    }
};

// Records the services and projectiles the enemies ask for; the projectiles
// it answers are plain objects at rest, neither placed nor aimed, with the
// attack and speed of a record.
class EnemyObjManager : public worldtest::RecordingObjManager {
public:
    // A projectile or rocket asked for: where, at which angle, and what was answered.
    template <class T>
    struct Shot {
        double x;
        double y;
        double angle;
        std::shared_ptr<T> made;
    };
    struct CoinLabel {
        double x;
        double y;
        int amount;
    };
    // A foot soldier put down where the marker stood when it was asked for.
    struct Spawn {
        double x;
        double y;
        std::shared_ptr<game::Enimy> made;
    };
    struct Item {
        int id;
        double x;
        double y;
    };

    static constexpr double kShotAttack = 10;
    static constexpr double kShotSpeed = 5;

    // Grenades, mortar and tank shells, flames, bombs, foot soldiers and items
    // made by the real factory, into the world's lists, for tests that follow
    // them after they are made.
    bool factoryLobs = false;

    int coins = 0;
    int kills = 0;
    std::vector<CoinLabel> labels;
    std::vector<double> smallShakes;
    std::vector<Shot<game::SmallBlt>> smallBlts;
    std::vector<Shot<game::Enimy>> rockets;
    std::vector<Shot<game::EnmBlt>> bossBlts;
    std::vector<Shot<game::EnmGrenade>> grenades;
    std::vector<Shot<game::MortarBlt>> shells;
    std::vector<Shot<game::FireBlt>> flames;
    std::vector<Shot<game::EnmShell>> tankShells;
    std::vector<Shot<game::Enimy>> bombs;
    std::vector<Spawn> footmen;
    std::vector<Item> items;
    int bossCancels = 0;
    int unlocks = 0;

    void addCoin(int n) override { coins += n; }
    void addKill(int n) override { kills += n; }
    void createCoinEft(double x, double y, int amount) override { labels.push_back({x, y, amount}); }
    void smaleShakeScreen(double pow) override { smallShakes.push_back(pow); }
    std::shared_ptr<game::SmallBlt> createEblt1(double x, double y, double angle) override {
        return record(smallBlts, std::make_shared<game::SmallBlt>(), x, y, angle);
    }
    std::shared_ptr<game::Enimy> createEnmRocket(double x, double y, double angle) override {
        return record(rockets, std::make_shared<game::RocketBlt>(), x, y, angle);
    }
    std::shared_ptr<game::EnmBlt> createBoss1Blt(double x, double y, double angle) override {
        return record(bossBlts, std::make_shared<game::Boss1Blt>(), x, y, angle);
    }
    std::shared_ptr<game::EnmGrenade> createEnmGre(double x, double y, double angle) override {
        if (factoryLobs) return ObjManager::createEnmGre(x, y, angle);
        return record(grenades, std::make_shared<game::EnmGrenade>(), x, y, angle);
    }
    std::shared_ptr<game::MortarBlt> createMortarBlt(double x, double y, double angle) override {
        if (factoryLobs) return ObjManager::createMortarBlt(x, y, angle);
        return record(shells, std::make_shared<game::MortarBlt>(), x, y, angle);
    }
    std::shared_ptr<game::FireBlt> createEnmFire(double x, double y, double angle) override {
        if (factoryLobs) return ObjManager::createEnmFire(x, y, angle);
        return record(flames, std::make_shared<game::FireBlt>(), x, y, angle);
    }
    std::shared_ptr<game::EnmShell> createEnmShell(double x, double y, double angle) override {
        if (factoryLobs) return ObjManager::createEnmShell(x, y, angle);
        return record(tankShells, std::make_shared<game::EnmShell>(), x, y, angle);
    }
    std::shared_ptr<game::Enimy> createAirBomb(double x, double y, double angle) override {
        if (factoryLobs) return ObjManager::createAirBomb(x, y, angle);
        return record(bombs, std::make_shared<game::AirBomb>(), x, y, angle);
    }
    // A bare foot soldier with the manager, his box and a skin there, in no list.
    std::shared_ptr<game::Enimy> createFootman(const rt::MovieClipPtr& marker) override {
        if (factoryLobs) return ObjManager::createFootman(marker);
        auto man = std::make_shared<game::Footman>();
        man->baseInit(this);
        man->setRect(marker->x(), marker->y(), 12, 28);
        man->setImg(worldtest::framesOf(1), nullptr);
        footmen.push_back({marker->x(), marker->y(), man});
        return man;
    }
    void createItem(int id, double x, double y) override {
        if (factoryLobs) return ObjManager::createItem(id, x, y);
        items.push_back({id, x, y});
    }
    void cancleBoss() override {
        ++bossCancels;
        ObjManager::cancleBoss();
    }
    void unlockScreen() override {
        ++unlocks;
        ObjManager::unlockScreen();
    }

private:
    template <class T, class Made>
    static std::shared_ptr<Made> record(std::vector<Shot<T>>& shots, std::shared_ptr<Made> made, double x, double y,
                                        double angle) {
        made->at = kShotAttack;
        made->spd = kShotSpeed;
        shots.push_back({x, y, angle, made});
        return made;
    }
};

// The manager over a world clip with wide bounds, the screen at the origin,
// the shipped sounds, a seeded random source and the soldier in the player
// list; the game state is put back afterwards.
class EnemyTest : public ::testing::Test {
protected:
    EnemyTest() {
        rt::SoundLibrary::loadShipped();
        rt::Random::instance().seed(21);
        objm.init(world, nullptr, nullptr, nullptr);
        objm.lvRect = rt::Rectangle(0, 0, 10000, 2000);
        soldier->baseInit(&objm);
        soldier->setRect(400, 300, 12, 28);
        objm._ps.push_back(soldier);
    }
    ~EnemyTest() override { game::DataManager::gameWin = gameWin_; }

    // Set up as the factory does: skin of `frames` frames, the record, the
    // update and target lists, and for walkers the terrain and gravity.
    template <class T>
    std::shared_ptr<T> make(const std::string& record, double x, double y, double hw, double hh, int frames,
                            bool body = true) {
        auto enemy = std::make_shared<T>();
        enemy->baseInit(&objm);
        enemy->setRect(x, y, hw, hh);
        enemy->setImg(worldtest::framesOf(frames), world);
        enemy->addToCtn(world);
        if (body) enemy->rigiInit(&objm._land);
        enemy->enimyInit(&objm._ps, worldtest::record(record));
        objm._loopers.push_back(enemy);
        objm._enms.push_back(enemy);
        if (body) objm._rigis.push_back(enemy);
        return enemy;
    }

    // The render pass of the world's objects, last first.
    void renderPass() {
        const auto loopers = objm._loopers;
        for (auto it = loopers.rbegin(); it != loopers.rend(); ++it) (*it)->render();
    }

    // `n` frames of the world, the render pass on every second one.
    void run(int n) {
        for (int k = 0; k < n; ++k) {
            objm.loopAction();
            if (++frameCount % 2 == 0) renderPass();
        }
    }

    // The frame its skin shows.
    static std::uint32_t frameOf(const game::BaseObject& object) {
        return object.skin->getChildAt<game::TextureMovie>(0)->currentFrame();
    }

    static std::size_t played(const std::string& sound) {
        std::size_t n = 0;
        for (const auto& entry : rt::Mixer::shared()->playLog()) n += entry.sound == sound;
        return n;
    }

    // The death cries played so far, of the four.
    static std::size_t deathCries() {
        std::size_t n = 0;
        for (const auto& entry : rt::Mixer::shared()->playLog()) n += entry.sound.rfind("ManDieSnd", 0) == 0;
        return n;
    }

    static bool listed(const game::WorldList<game::BaseObject>& list, const game::BaseObject* object) {
        for (const auto& element : list) {
            if (element.get() == object) return true;
        }
        return false;
    }

    worldtest::ScopedGameState state;
    rt::MovieClipPtr world = std::make_shared<rt::MovieClip>();
    EnemyObjManager objm;
    std::shared_ptr<Soldier> soldier = std::make_shared<Soldier>();
    int frameCount = 0;

private:
    bool gameWin_ = game::DataManager::gameWin;
};

}  // namespace enemytest

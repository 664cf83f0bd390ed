#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/CastData.h"
#include "game/ImgAsset.h"
#include "game/SndAsset.h"
#include "game/geom/Rect.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/CoinEffect.h"
#include "game/inGame/inGameObjs/Effect.h"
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
#include "game/media/SoundEngine.h"
#include "runtime/core/Number.h"
#include "runtime/core/Random.h"
#include "runtime/core/Trace.h"

// The factory: the one place where world objects are made, set up and put
// into their lists. Every kind follows the same steps (construct, baseInit,
// setRect, setImg, addToCtn, rigiInit, its own set-up, its lists), but each
// group keeps an order of its own that the kinds rely on, so each group has
// its own helper and the few kinds that add a step say where.
namespace game {

namespace {

// The soldier's box before his skin gives him his own half sizes; his
// predicted box keeps it.
constexpr double kSoldierHalfWidth = 12;
constexpr double kSoldierHalfHeight = 28;
// Effects, coin labels and looping movies are points, not bodies.
constexpr double kPointHalfSize = 2;
constexpr double kItemHalfWidth = 12;
constexpr double kItemHalfHeight = 10;
// An item hops up out of its broken crate and falls back.
constexpr double kItemHopSpeed = -3;
constexpr double kNailHalfWidth = 36;
constexpr double kNailHalfHeight = 10;
// The pistol's and shotgun's bullets are drawn at half the size of their frames.
constexpr double kBullet1Scale = 0.5;
// A crate without an item of its own leaves one of these, drawn at random.
constexpr int kRandomItemKinds = 8;
constexpr double kSmallShotVolume = 0.3;

constexpr bool kTerrain = true;
constexpr bool kNoTerrain = false;

// The frame set of an image key; a key the image container lacks is a clear error.
const TextureArrayPtr& imageOf(const std::string& key) { return ImgAsset::ins().image(key); }

// Appends the object to each list, in the order given.
template <class Object, class... Lists>
std::shared_ptr<Object> join(std::shared_ptr<Object> object, Lists&... lists) {
    (lists.push_back(object), ...);
    return object;
}

// A kind of enemy, obstacle or boss: its box, its frame set (none for a kind
// that builds its own skin), its record and whether it meets the terrain.
struct EnemyKind {
    double hw;
    double hh;
    const char* image;
    const CastData::Table CastData::*table;
    std::size_t record;
    bool terrain;
};

constexpr EnemyKind kFootman{12, 28, "footmanImg", &CastData::enm, 0, kTerrain};
constexpr EnemyKind kThrower{12, 28, "throwerImg", &CastData::enm, 1, kNoTerrain};
constexpr EnemyKind kRocketMan{12, 28, "rocketManImg", &CastData::enm, 2, kTerrain};
constexpr EnemyKind kEnmRocket{10, 10, "ebltImg6", &CastData::enm, 3, kTerrain};
constexpr EnemyKind kShieldMan{12, 28, "shieldManImg", &CastData::enm, 4, kTerrain};
constexpr EnemyKind kEnmShield{7, 20, "shieldImg", &CastData::enm, 5, kNoTerrain};
constexpr EnemyKind kShootMan{24, 28, "shootManImg", &CastData::enm, 6, kNoTerrain};
constexpr EnemyKind kMortarMan{12, 24, "mortarManImg", &CastData::enm, 7, kNoTerrain};
constexpr EnemyKind kFireMan{12, 28, "fireManImg", &CastData::enm, 8, kTerrain};
constexpr EnemyKind kBigFootMan{22, 48, "bigFootMan", &CastData::enm, 9, kTerrain};
constexpr EnemyKind kSmallRobot{9, 12, "smallRobotImg", &CastData::enm, 10, kTerrain};
constexpr EnemyKind kFlyRobot{13, 7, "flyRobotImg", &CastData::enm, 11, kNoTerrain};
constexpr EnemyKind kTank{58, 32, "tankImg", &CastData::enm, 12, kTerrain};
constexpr EnemyKind kAirplane{67, 26, "airplaneImg", &CastData::enm, 13, kTerrain};
constexpr EnemyKind kAirBomb{10, 10, "ebltImg4", &CastData::enm, 14, kTerrain};
constexpr EnemyKind kBunker{45, 37, "bunkerImg", &CastData::enm, 15, kTerrain};
// The two barrels share their record.
constexpr EnemyKind kDrum{21, 28, "drumImg", &CastData::enm, 16, kTerrain};
constexpr EnemyKind kDrum2{27, 26, "boxImg", &CastData::enm, 16, kTerrain};
constexpr EnemyKind kRobotShooter{15, 15, nullptr, &CastData::enm, 18, kNoTerrain};
constexpr EnemyKind kItemBox{19, 14, "itemBoxImg", &CastData::enm, 17, kTerrain};
constexpr EnemyKind kBoss1{12, 35, "bossImg1", &CastData::boss, 0, kTerrain};
constexpr EnemyKind kBoss2{12, 33, "bossImg2", &CastData::boss, 1, kTerrain};
constexpr EnemyKind kBoss3{25, 25, "bossImg3", &CastData::boss, 2, kTerrain};
constexpr EnemyKind kBoss4{20, 33, "bossImg4", &CastData::boss, 3, kTerrain};
constexpr EnemyKind kBoss5{31, 55, "bossImg5", &CastData::boss, 4, kTerrain};

// Where a kind adds a step of its own to the enemy set-up.
struct OwnSteps {
    std::function<void()> afterBaseInit = nullptr;
    std::function<void()> afterSetImg = nullptr;
};

// The set-up of every enemy, obstacle and boss at (x, y), before it joins
// its lists. The marker, where there is one, is not read.
void setUpEnemy(ObjManager& m, Enimy& enemy, double x, double y, const rt::MovieClipPtr& marker,
                const EnemyKind& kind, const OwnSteps& own = {}) {
    enemy.baseInit(&m);
    if (own.afterBaseInit) own.afterBaseInit();
    enemy.setRect(x, y, kind.hw, kind.hh);
    enemy.setImg(kind.image ? imageOf(kind.image) : nullptr, m._ctn);
    if (own.afterSetImg) own.afterSetImg();
    enemy.addToCtn(m._ctn, marker);
    if (kind.terrain) enemy.rigiInit(&m._land);
    enemy.enimyInit(&m._ps, (CastData::ins().*kind.table).data(kind.record));
}

// An enemy where a layout marker, or a clip its spawner placed, stands.
template <class Kind>
std::shared_ptr<Kind> enemyAt(ObjManager& m, const rt::MovieClipPtr& marker, const EnemyKind& kind) {
    auto enemy = std::make_shared<Kind>();
    setUpEnemy(m, *enemy, marker->x(), marker->y(), marker, kind);
    return enemy;
}

template <class Kind>
std::shared_ptr<Kind> enemyAt(ObjManager& m, double x, double y, const EnemyKind& kind) {
    auto enemy = std::make_shared<Kind>();
    setUpEnemy(m, *enemy, x, y, nullptr, kind);
    return enemy;
}

// A barrel is handed the bodies it pushes before it is placed.
template <class Barrel>
std::shared_ptr<Barrel> barrelAt(ObjManager& m, const rt::MovieClipPtr& marker, const EnemyKind& kind) {
    auto barrel = std::make_shared<Barrel>();
    setUpEnemy(m, *barrel, marker->x(), marker->y(), marker, kind,
               {.afterBaseInit = [&] { barrel->drumInit(&m._beBlocker); }});
    return barrel;
}

// The item a crate marker names with its `itid`. Without one, or with 0, the
// item is drawn at random. An id outside the item table is a layout mistake:
// that crate gets a random item too, rather than a blank one.
std::int32_t crateItemId(const rt::MovieClip& marker) {
    const double given = marker.propNumber("itid");
    if (given != 0 && !std::isnan(given)) {
        const std::int32_t id = rt::toInt(given);
        if (id >= 0 && static_cast<std::size_t>(id) < CastData::ins().item.size()) return id;
        rt::trace("item crate at (" + rt::numberToString(marker.x()) + ", " + rt::numberToString(marker.y()) +
                  "): itid " + marker.prop("itid") + " is no item; it gets a random one");
    }
    return rt::toInt(rt::mathRandom() * kRandomItemKinds);
}

// A projectile of the soldier: its half size, frame set, record and whether
// the current gun's attack adds to its own.
struct ShotKind {
    double half;
    const char* image;
    std::size_t record;
    bool takesGunAttack;
};

constexpr ShotKind kBullet1{2, "bltImg1", 0, true};
constexpr ShotKind kBullet2{2, "bltImg2", 1, true};
constexpr ShotKind kBullet3{5, "bltImg4", 2, true};
constexpr ShotKind kRocketBullet{5, "bltImg3", 3, true};
constexpr ShotKind kLazerBullet{5, "bltImg6", 4, true};
constexpr ShotKind kGrenadeBullet{10, "bltImg1", 5, true};
constexpr ShotKind kGravBullet{10, "bltImg1", 6, false};
constexpr ShotKind kHandGrenade{10, "bltImg7", 7, false};

template <class Kind>
std::shared_ptr<Kind> fireShot(ObjManager& m, double x, double y, double angle, const ShotKind& kind) {
    auto shot = std::make_shared<Kind>();
    shot->baseInit(&m);
    shot->setRect(x, y, kind.half, kind.half);
    // A projectile's own setImg puts its skin into the world.
    shot->setImg(imageOf(kind.image), m._ctn);
    shot->rigiInit(&m._land);
    shot->bulletInit(&m._enms, CastData::ins().blt.data(kind.record));
    shot->resetBullet(x, y, angle);
    join(shot, m._bullets, m._loopers);
    if (kind.takesGunAttack) shot->at += m.cntGun->at;
    return shot;
}

// When an enemy projectile is aimed: after its set-up, before its skin goes
// into the world (the beam lays its skin along the angle), or never (the
// ghost fire steers itself).
enum class Aim { kLast, kBeforeShown, kNever };

struct EnemyShotKind {
    double half;
    const char* image;
    std::size_t record;
    bool terrain;
    Aim aim;
};

constexpr EnemyShotKind kSmallBlt{2, "ebltImg1", 0, kTerrain, Aim::kLast};
constexpr EnemyShotKind kEnmGrenade{2, "ebltImg5", 1, kTerrain, Aim::kLast};
constexpr EnemyShotKind kMortarBlt{2, "ebltImg2", 2, kTerrain, Aim::kLast};
// The flame passes through terrain.
constexpr EnemyShotKind kFireBlt{15, "ebltImg7", 3, kNoTerrain, Aim::kLast};
constexpr EnemyShotKind kEnmShell{12, "ebltImg8", 4, kTerrain, Aim::kLast};
constexpr EnemyShotKind kBoss1Blt{17, "bossBltImg1", 5, kTerrain, Aim::kLast};
constexpr EnemyShotKind kGhostFire{21, "ebltImg7", 6, kTerrain, Aim::kNever};
constexpr EnemyShotKind kElecLight{21, "bossBltImg2", 7, kTerrain, Aim::kBeforeShown};

// Enemy projectiles take their record before their box.
template <class Kind>
std::shared_ptr<Kind> launchEnemyShot(ObjManager& m, double x, double y, double angle, const EnemyShotKind& kind) {
    auto shot = std::make_shared<Kind>();
    shot->baseInit(&m);
    shot->bltInit(&m._ps, CastData::ins().eblt.data(kind.record));
    shot->setRect(x, y, kind.half, kind.half);
    shot->setImg(imageOf(kind.image), m._ctn);
    if (kind.aim == Aim::kBeforeShown) shot->resetBullet(x, y, angle);
    shot->addToCtn(m._ctn);
    if (kind.terrain) shot->rigiInit(&m._land);
    if (kind.aim == Aim::kLast) shot->resetBullet(x, y, angle);
    return join(shot, m._loopers, m._enmblt);
}

}  // namespace

// Never called in a level run: the clip's frames are rasterised on the spot
// and the movie is neither given the manager nor shown.
void ObjManager::createLoopMovie(const rt::MovieClipPtr& clip) {
    auto movie = std::make_shared<LoopMovie>();
    movie->setRect(clip->x(), clip->y(), kPointHalfSize, kPointHalfSize);
    movie->setImg(std::make_shared<TextureArray>(clip), _ctn);
    join(movie, _loopers, _mvs);
}

void ObjManager::createEft(int id, double x, double y, double rotation, int times, double scaleX, double scaleY) {
    auto effect = std::make_shared<Effect>();
    effect->id = id;
    effect->baseInit(this);
    effect->times = times;
    effect->setRect(x, y, kPointHalfSize, kPointHalfSize);
    effect->setImg(imageOf("eftImg" + std::to_string(id)), _ctn);
    effect->addToCtn(_ctn);
    effect->skin->setScaleX(scaleX);
    effect->skin->setScaleY(scaleY);
    effect->skin->setRotation(rotation);
    join(effect, _loopers);
}

void ObjManager::createPlayer(const rt::MovieClipPtr& marker) {
    auto soldier = std::make_shared<Player>();
    soldier->baseInit(this);
    soldier->setRect(marker->x(), marker->y(), kSoldierHalfWidth, kSoldierHalfHeight);
    // His own clip, which also gives him his own half sizes.
    soldier->setImg(nullptr, _ctn);
    soldier->addToCtn(_ctn, marker);
    soldier->rigiInit(&_land);
    join(soldier, _ps, _rigis, _beBlocker, _loopers);
}

// The marker's x and y are the centre. Its width and height are measured
// unturned, so they are the rectangle's own rather than those of its turned
// bounds; its scale still counts.
void ObjManager::createLand(const rt::MovieClipPtr& marker, bool oneWay) {
    const double rotation = marker->rotation();
    marker->setRotation(0);
    Rect land(marker->x(), marker->y(), marker->width() * 0.5, marker->height() * 0.5);
    land.setRotation(rotation);
    _readyDelete.push_back(marker);
    (oneWay ? _land.land2 : _land.land1).push_back(land);
}

void ObjManager::createBullet1(double x, double y, double angle) {
    const auto bullet = fireShot<Bullet1>(*this, x, y, angle, kBullet1);
    bullet->skin->setScaleY(kBullet1Scale);
    bullet->skin->setScaleX(kBullet1Scale);
}

void ObjManager::createBullet2(double x, double y, double angle) { fireShot<Bullet2>(*this, x, y, angle, kBullet2); }

void ObjManager::createBullet3(double x, double y, double angle) { fireShot<Bullet3>(*this, x, y, angle, kBullet3); }

void ObjManager::createRocketBullet(double x, double y, double angle) {
    fireShot<RocketBullet>(*this, x, y, angle, kRocketBullet);
}

void ObjManager::createLazerBullet(double x, double y, double angle) {
    fireShot<LazerBullet>(*this, x, y, angle, kLazerBullet);
}

void ObjManager::createGrenadeBullet(double x, double y, double angle) {
    fireShot<BoomBullet>(*this, x, y, angle, kGrenadeBullet);
}

void ObjManager::createGravBullet(double x, double y, double angle) {
    fireShot<GravBullet>(*this, x, y, angle, kGravBullet);
}

void ObjManager::createHandGrenade(double x, double y, double angle) {
    fireShot<HandGrenade>(*this, x, y, angle, kHandGrenade);
}

std::shared_ptr<Enimy> ObjManager::createFootman(const rt::MovieClipPtr& marker) {
    return join(enemyAt<Footman>(*this, marker, kFootman), _loopers, _rigis, _enms);
}

void ObjManager::createThrower(const rt::MovieClipPtr& marker) {
    join(enemyAt<Thrower>(*this, marker, kThrower), _loopers, _enms);
}

void ObjManager::createRocketMan(const rt::MovieClipPtr& marker) {
    join(enemyAt<RocketMan>(*this, marker, kRocketMan), _loopers, _rigis, _enms);
}

std::shared_ptr<Enimy> ObjManager::createEnmRocket(double x, double y, double) {
    return join(enemyAt<RocketBlt>(*this, x, y, kEnmRocket), _loopers, _enms);
}

// Its set-up makes its shield, which so joins the lists before its bearer.
void ObjManager::createShieldMan(const rt::MovieClipPtr& marker) {
    join(enemyAt<ShieldMan>(*this, marker, kShieldMan), _loopers, _rigis, _enms);
}

// Made where no bearer stands; the bearer places it.
std::shared_ptr<EnmShield> ObjManager::createEnmShield() {
    return join(enemyAt<EnmShield>(*this, 1, 1, kEnmShield), _loopers, _enms);
}

void ObjManager::createShootMan(const rt::MovieClipPtr& marker) {
    join(enemyAt<ShootMan>(*this, marker, kShootMan), _loopers, _enms);
}

void ObjManager::createMortarMan(const rt::MovieClipPtr& marker) {
    join(enemyAt<MortarMan>(*this, marker, kMortarMan), _loopers, _enms);
}

void ObjManager::createFireMan(const rt::MovieClipPtr& marker) {
    join(enemyAt<FireMan>(*this, marker, kFireMan), _loopers, _rigis, _enms);
}

std::shared_ptr<BigFootMan> ObjManager::createBitFootMan(const rt::MovieClipPtr& marker) {
    return join(enemyAt<BigFootMan>(*this, marker, kBigFootMan), _loopers, _rigis, _enms);
}

void ObjManager::createSmallRobot(const rt::MovieClipPtr& marker) {
    join(enemyAt<SmallRobot>(*this, marker, kSmallRobot), _loopers, _rigis, _enms);
}

void ObjManager::createFlyRobot(const rt::MovieClipPtr& marker) {
    join(enemyAt<FlyRobot>(*this, marker, kFlyRobot), _loopers, _enms);
}

// The tank arms the boss bar itself, once it engages.
void ObjManager::createTank(const rt::MovieClipPtr& marker) {
    join(enemyAt<EnmTank>(*this, marker, kTank), _loopers, _rigis, _enms);
}

void ObjManager::createAirplane(const rt::MovieClipPtr& marker) {
    join(enemyAt<EnmAirplane>(*this, marker, kAirplane), _loopers, _enms);
}

std::shared_ptr<Enimy> ObjManager::createAirBomb(double x, double y, double) {
    return join(enemyAt<AirBomb>(*this, x, y, kAirBomb), _loopers, _rigis, _enms);
}

// The skin takes the marker's whole matrix: the bunker faces the way its
// skin's scaleX says, so a mirrored marker gives a mirrored bunker. The box
// stays upright around the marker's x and y.
void ObjManager::createBunker(const rt::MovieClipPtr& marker) {
    auto bunker = std::make_shared<Bunker>();
    setUpEnemy(*this, *bunker, marker->x(), marker->y(), marker, kBunker,
               {.afterSetImg = [&] { bunker->skin->transform().setMatrix(marker->transform().matrix()); }});
    join(bunker, _loopers, _enms);
}

void ObjManager::createDrum(const rt::MovieClipPtr& marker) {
    join(barrelAt<Drum>(*this, marker, kDrum), _loopers, _rigis, _enms, _beBlocker, _blockers);
}

void ObjManager::createDrum2(const rt::MovieClipPtr& marker) {
    join(barrelAt<Drum2>(*this, marker, kDrum2), _loopers, _rigis, _enms, _beBlocker, _blockers);
}

void ObjManager::createRobotShooter(const rt::MovieClipPtr& marker) {
    join(enemyAt<RobotShooter>(*this, marker, kRobotShooter), _loopers, _enms);
}

// The item is chosen before anything else of the crate is set up.
void ObjManager::createItemBox(const rt::MovieClipPtr& marker) {
    auto crate = std::make_shared<ItemBox>();
    crate->itid = crateItemId(*marker);
    setUpEnemy(*this, *crate, marker->x(), marker->y(), marker, kItemBox);
    join(crate, _loopers, _rigis, _beBlocker, _enms);
}

void ObjManager::createNail(const rt::MovieClipPtr& marker) {
    auto nail = std::make_shared<Nail>();
    nail->baseInit(this);
    nail->setRect(marker->x(), marker->y(), kNailHalfWidth, kNailHalfHeight);
    nail->setImg(imageOf("nailImg"), _ctn);
    nail->addToCtn(_ctn, marker);
    nail->toucherInit(&_ps);
    join(nail, _loopers, _touchers);
}

void ObjManager::createItem(int id, double x, double y) {
    auto item = std::make_shared<GameItem>();
    item->baseInit(this);
    item->toucherInit(&_ps);
    item->setRect(x, y, kItemHalfWidth, kItemHalfHeight);
    item->vy = kItemHopSpeed;
    item->setImg(imageOf("itemImg"), _ctn);
    item->addToCtn(_ctn);
    item->itemInit(CastData::ins().item.data(static_cast<std::size_t>(id)));
    item->rigiInit(&_land);
    join(item, _beBlocker, _rigis, _touchers, _loopers);
}

// Each small bullet starts the shot sound again from its beginning.
std::shared_ptr<SmallBlt> ObjManager::createEblt1(double x, double y, double angle) {
    auto bullet = launchEnemyShot<SmallBlt>(*this, x, y, angle, kSmallBlt);
    SoundEngine::ins().mp3SinglePlay(SndAsset::ins().snd("FireSnd1"), kSmallShotVolume);
    return bullet;
}

std::shared_ptr<EnmGrenade> ObjManager::createEnmGre(double x, double y, double angle) {
    return launchEnemyShot<EnmGrenade>(*this, x, y, angle, kEnmGrenade);
}

std::shared_ptr<MortarBlt> ObjManager::createMortarBlt(double x, double y, double angle) {
    return launchEnemyShot<MortarBlt>(*this, x, y, angle, kMortarBlt);
}

std::shared_ptr<FireBlt> ObjManager::createEnmFire(double x, double y, double angle) {
    return launchEnemyShot<FireBlt>(*this, x, y, angle, kFireBlt);
}

std::shared_ptr<EnmShell> ObjManager::createEnmShell(double x, double y, double angle) {
    return launchEnemyShot<EnmShell>(*this, x, y, angle, kEnmShell);
}

// The label builds its own skin and puts it into the world when it is written.
void ObjManager::createCoinEft(double x, double y, int amount) {
    auto label = std::make_shared<CoinEffect>();
    label->baseInit(this);
    label->setRect(x, y, kPointHalfSize, kPointHalfSize);
    label->setImg(nullptr, _ctn);
    label->numInit(amount);
    join(label, _loopers);
}

// A boss puts itself on the boss bar in its own set-up.
void ObjManager::createBoss1(double x, double y) { join(enemyAt<Boss1>(*this, x, y, kBoss1), _loopers, _enms, _rigis); }

std::shared_ptr<EnmBlt> ObjManager::createBoss1Blt(double x, double y, double angle) {
    return launchEnemyShot<Boss1Blt>(*this, x, y, angle, kBoss1Blt);
}

void ObjManager::createBoss2(double x, double y) { join(enemyAt<Boss2>(*this, x, y, kBoss2), _loopers, _enms, _rigis); }

// The third and fourth bosses fly: they are not bodies under gravity.
void ObjManager::createBoss3(double x, double y) { join(enemyAt<Boss3>(*this, x, y, kBoss3), _loopers, _enms); }

void ObjManager::createBoss4(double x, double y) { join(enemyAt<Boss4>(*this, x, y, kBoss4), _loopers, _enms); }

std::shared_ptr<EnmBlt> ObjManager::createGhostFire(double x, double y) {
    return launchEnemyShot<GhostFire>(*this, x, y, 0, kGhostFire);
}

std::shared_ptr<EnmBlt> ObjManager::createElecLight(double x, double y, double angle) {
    return launchEnemyShot<ElecLight>(*this, x, y, angle, kElecLight);
}

void ObjManager::createBoss5(double x, double y) { join(enemyAt<Boss5>(*this, x, y, kBoss5), _loopers, _rigis, _enms); }

}  // namespace game

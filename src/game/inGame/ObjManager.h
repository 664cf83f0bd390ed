#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "game/inGame/inGameObjs/BaseObject.h"
#include "game/inGame/inGameObjs/LandMng.h"
#include "game/utils/Counter.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/system/ApplicationDomain.h"

namespace game {

class BaseBullet;
class BaseGun;
class BigFootMan;
class BltCreator;
class Enimy;
class EnmBlt;
class EnmGrenade;
class EnmShell;
class EnmShield;
class FireBlt;
class GameBackGround;
class IBlocker;
class LoopMovie;
class MortarBlt;
class Player;
class SmallBlt;
class Toucher;

// The world of one level run. It owns every world object through its lists,
// one list per role, and drives them once per frame in a fixed order:
//   1. owned guns: gunAction        6. _blockers: blockerAction
//   2. _ps: readKey                 7. _rigis: checkLand
//   3. _loopers: loopAction         8. _touchers: toucherAction
//   4. _rigis: beforeWorld          9. _loopers: updatePosi
//   5. _rigis: worldEffect         10. the soldier dead: DataManager::gameLose
// Every walk runs from the last element to the first with the length read when
// it starts, re-reads the element at each index and holds a strong reference
// while it calls in. So an object may remove itself (distoryObj) from inside a
// walk without disturbing the elements still to come, and an object made
// during a walk is appended, skipped by that walk and reached by the later
// walks of the same frame.
//
// Only the object manager makes world objects (the create... operations), and
// only an object itself asks for its removal: it sets `die` and calls
// distoryObj(*this) from its own loopAction (an effect from its render).
//
// _ps, _enms and _beBlocker are handed to objects as pointers to these very
// vectors, so holders see every later change; the manager outlives them.
class ObjManager {
public:
    // The logical screen the camera shows.
    static constexpr double kScreenWidth = 800;
    static constexpr double kScreenHeight = 480;

    ObjManager();
    ObjManager(const ObjManager&) = delete;
    ObjManager& operator=(const ObjManager&) = delete;
    virtual ~ObjManager();

    // The world container: every skin of the run is its child; the camera moves it.
    rt::MovieClipPtr _ctn;
    std::shared_ptr<GameBackGround> _bg;
    // The control screen's skin, written by the head-up display.
    rt::MovieClipPtr _ctrlPad;
    // The part of the level that bodies may use; they are held inside its
    // left and right edges. The level sets it after init.
    rt::Rectangle lvRect;
    // The bounds saved by the last lockCurrentScreen; none before the first lock.
    std::optional<rt::Rectangle> worldRect;
    // The part of the world on screen, in world coordinates.
    rt::Rectangle screenRect;
    // Kept from init; nothing reads it.
    const rt::ApplicationDomain* lvad = nullptr;
    // The terrain of the run. Its address never changes, so bodies keep a pointer.
    LandMng _land;

    // The ten object lists, in the order removal walks them backwards.
    // Every world object: loopAction and updatePosi each frame, render every second frame.
    WorldList<BaseObject> _loopers;
    WorldList<LoopMovie> _mvs;
    // Element 0 is the soldier.
    WorldList<Player> _ps;
    // Bodies under gravity and terrain collision.
    WorldList<BaseObject> _rigis;
    std::vector<std::shared_ptr<IBlocker>> _blockers;
    // Items and spikes: they act when the soldier touches them.
    WorldList<Toucher> _touchers;
    // The bodies that blockers push out.
    WorldList<BaseObject> _beBlocker;
    // The soldier's projectiles; no pass walks it.
    WorldList<BaseBullet> _bullets;
    // Every target of the soldier's projectiles.
    WorldList<Enimy> _enms;
    // The enemies' projectiles; no pass walks it.
    WorldList<EnmBlt> _enmblt;

    // The seven guns of the run: entry i is the gun with id i + 1.
    std::vector<std::shared_ptr<BaseGun>> _guns;
    std::shared_ptr<BaseGun> cntGun;
    // The terrain marker clips; nothing reads them.
    std::vector<rt::DisplayObjectPtr> _readyDelete;
    // Given to init; nothing calls them.
    std::function<void()> startFunc;
    std::function<void()> stopFunc;
    // The camera target: the container position the camera moves toward.
    double cx = std::numeric_limits<double>::quiet_NaN();
    double cy = std::numeric_limits<double>::quiet_NaN();
    bool scrShaking = false;
    bool smaleShaking = false;
    Counter shakeCtr{30, 0};
    Counter smsCtr{10, 0};
    double smsPow = std::numeric_limits<double>::quiet_NaN();
    // The enemy on the boss bar, kept alive by it.
    std::shared_ptr<Enimy> cntBoss;
    // The three pools in order; nothing reads the list.
    std::vector<std::shared_ptr<BltCreator>> bltcs;
    std::shared_ptr<BltCreator> blt1Creator;
    std::shared_ptr<BltCreator> blt2Creator;
    std::shared_ptr<BltCreator> blt3Creator;
    // The black backdrop beneath the world.
    rt::BitmapDataPtr cvs;
    std::shared_ptr<rt::Bitmap> cvscreem;

    // Keeps the world container and the two functions, starts the camera from
    // the container's position, makes screenRect and calls arrayInit. lvRect
    // is the level's to set. Throws std::invalid_argument without a container.
    virtual void init(rt::MovieClipPtr ctn, std::function<void()> startFunc, std::function<void()> stopFunc,
                      const rt::ApplicationDomain* lvad);
    // New terrain, empty lists, the seven guns from the gun table with their
    // ownership from DataManager::gunAble, the pistol current, the three pools.
    virtual void arrayInit();
    virtual void getCtrlPad(rt::MovieClipPtr pad);

    // The factory: each makes a new world object, sets it up and appends it
    // to its lists.
    virtual void createLoopMovie(const rt::MovieClipPtr& clip);
    // rotation in degrees.
    virtual void createEft(int id, double x, double y, double rotation, int times, double scaleX = 1,
                           double scaleY = 1);
    virtual void createPlayer(const rt::MovieClipPtr& marker);
    virtual void createLand(const rt::MovieClipPtr& marker, bool oneWay);
    // The projectiles take angles in radians.
    virtual void createBullet1(double x, double y, double angle);
    virtual void createBullet2(double x, double y, double angle);
    virtual void createBullet3(double x, double y, double angle);
    virtual void createRocketBullet(double x, double y, double angle);
    virtual void createLazerBullet(double x, double y, double angle);
    virtual void createGrenadeBullet(double x, double y, double angle);
    virtual void createGravBullet(double x, double y, double angle);
    virtual void createHandGrenade(double x, double y, double angle);
    virtual std::shared_ptr<Enimy> createFootman(const rt::MovieClipPtr& marker);
    virtual void createThrower(const rt::MovieClipPtr& marker);
    virtual void createRocketMan(const rt::MovieClipPtr& marker);
    // The third argument is not used.
    virtual std::shared_ptr<Enimy> createEnmRocket(double x, double y, double angle);
    virtual void createShieldMan(const rt::MovieClipPtr& marker);
    virtual std::shared_ptr<EnmShield> createEnmShield();
    virtual void createShootMan(const rt::MovieClipPtr& marker);
    virtual void createMortarMan(const rt::MovieClipPtr& marker);
    virtual void createFireMan(const rt::MovieClipPtr& marker);
    virtual std::shared_ptr<BigFootMan> createBitFootMan(const rt::MovieClipPtr& marker);
    virtual void createSmallRobot(const rt::MovieClipPtr& marker);
    virtual void createFlyRobot(const rt::MovieClipPtr& marker);
    virtual void createTank(const rt::MovieClipPtr& marker);
    virtual void createAirplane(const rt::MovieClipPtr& marker);
    // The third argument is not used.
    virtual std::shared_ptr<Enimy> createAirBomb(double x, double y, double angle);
    virtual void createBunker(const rt::MovieClipPtr& marker);
    virtual void createDrum(const rt::MovieClipPtr& marker);
    virtual void createDrum2(const rt::MovieClipPtr& marker);
    virtual void createRobotShooter(const rt::MovieClipPtr& marker);
    virtual void createItemBox(const rt::MovieClipPtr& marker);
    virtual void createNail(const rt::MovieClipPtr& marker);
    // id: the position of the item's record, 0 to 7.
    virtual void createItem(int id, double x, double y);
    virtual std::shared_ptr<SmallBlt> createEblt1(double x, double y, double angle);
    virtual std::shared_ptr<EnmGrenade> createEnmGre(double x, double y, double angle);
    virtual std::shared_ptr<MortarBlt> createMortarBlt(double x, double y, double angle);
    virtual std::shared_ptr<FireBlt> createEnmFire(double x, double y, double angle);
    virtual std::shared_ptr<EnmShell> createEnmShell(double x, double y, double angle);
    virtual void createCoinEft(double x, double y, int amount);
    virtual void createBoss1(double x, double y);
    virtual std::shared_ptr<EnmBlt> createBoss1Blt(double x, double y, double angle);
    virtual void createBoss2(double x, double y);
    virtual void createBoss3(double x, double y);
    virtual void createBoss4(double x, double y);
    virtual std::shared_ptr<EnmBlt> createGhostFire(double x, double y);
    virtual std::shared_ptr<EnmBlt> createElecLight(double x, double y, double angle);
    virtual void createBoss5(double x, double y);

    // Takes the object's skin out of its container, lets the object clean up
    // (distory) and removes its first occurrence from each object list. The
    // caller keeps the object alive while it is still running.
    virtual void distoryObj(BaseObject& obj);
    // Does nothing.
    virtual void makeFinalImg(const rt::MovieClipPtr& clip);

    // Places the camera on the soldier and makes the backdrop and the background.
    virtual void finalInit();
    // The update pass, once per frame; see the class comment.
    virtual void loopAction();
    // The render pass, every second frame: every object's render, the camera,
    // the background and the head-up display.
    virtual void render();
    virtual void ctnPosiUpdate();

    // Head-up display and play services. The display is written by child name
    // into the control screen's skin, once that has been handed over; a skin
    // lacking a child is a std::runtime_error naming it. Without a soldier
    // (a layout that made none) his services do nothing and the end
    // animations answer that they have ended.
    virtual void padInfoUpdate();
    virtual void setCntBoss(const std::shared_ptr<Enimy>& boss);
    virtual void cancleBoss();
    virtual void cheatAction();
    virtual void addCoin(int n);
    virtual void addKill(int n = 1);
    virtual void shakeScreen();
    virtual void smaleShakeScreen(double pow);
    virtual void plrBackPow();
    // The next and the previous owned gun, wrapping round the seven; with none
    // owned the current gun stays.
    virtual void nextGun();
    virtual void prevGun();
    virtual void setGunTo(int id);
    // Takes n grenades from the soldier when he has them.
    virtual bool giveBullet(int n);
    virtual void lockCurrentScreen();
    // Restores the bounds the last lock saved; without a lock they stay.
    virtual void unlockScreen();
    virtual bool playWinToEnd();
    virtual bool playDieToEnd();

    // Teardown: the background and the backdrop go; the world objects are
    // dropped with the manager. Safe before the camera was set up.
    virtual void distory();
};

}  // namespace game

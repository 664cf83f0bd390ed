#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/display/TextureArray.h"
#include "game/display/TextureMovie.h"
#include "game/geom/BaseRect.h"
#include "game/geom/Rect.h"
#include "game/utils/Counter.h"
#include "runtime/core/Object.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/geom/Point.h"

namespace game {

class LandMng;
class ObjManager;

// One of the object manager's lists of world objects.
template <class T>
using WorldList = std::vector<std::shared_ptr<T>>;

// Everything that lives in a level's world: a box (centre x, y; half sizes hw,
// hh) with a skin, a velocity in pixels per frame, gravity, friction, health
// and terrain contact. The object manager owns it through shared lists and
// calls its hooks each frame in this order: loopAction; for bodies under
// gravity beforeWorld, worldEffect and, after the blockers, checkLand;
// updatePosi. render runs on every second frame.
//
// Set-up, in the factory's order: baseInit, setRect, setImg, addToCtn,
// rigiInit (bodies that meet terrain), then the kind's own initialiser.
//
// A kind that overrides setRect ends its own constructor with
// `setRect(x, y, hw, hh);`, as this class does: during the base constructors
// C++ runs only the base's own setRect.
class BaseObject : public BaseRect, public rt::Object {
public:
    // The display object that shows this one in the world container.
    rt::SpritePtr skin;
    double grav = 0.2;
    double spd = 0.8;
    bool moving = false;
    // In the air: worldEffect sets it every frame, onLand clears it.
    bool jumping = true;
    // Dead or spent; the kind then removes itself from the world.
    bool die = false;
    // Health, attack and defence (what is taken off each hit it suffers).
    double hp = 1;
    double at = 1;
    double df = 1;
    // Its id in its kind's data table; also the damage type it deals.
    std::int32_t id = 0;
    // Velocity, pixels per frame.
    double vx = 0;
    double vy = 0;
    // Protected for a while after a hit.
    bool saving = false;
    // Gravity and terrain act only while it is set.
    bool activated = true;

    BaseObject();

    // Keeps the manager, which must outlive this object, and makes the
    // companion box of getAABB.
    virtual void baseInit(ObjManager* manager);
    // Also gives preRect the new half sizes, at (0, 0).
    void setRect(double px, double py, double halfWidth, double halfHeight) override;
    // A new skin holding an animation of `frames`, placed at the object but
    // not yet in `container`. Throws std::invalid_argument for a null or
    // empty frame set.
    virtual void setImg(TextureArrayPtr frames, rt::SpritePtr container);
    // Puts the skin on top of `container`; the marker is not used. Throws
    // std::invalid_argument when there is no container or no skin yet.
    virtual void addToCtn(rt::SpritePtr container, const rt::DisplayObjectPtr& marker = nullptr);
    // Keeps the terrain, which must outlive this object.
    virtual void rigiInit(LandMng* terrain);

    virtual void beforeWorld() {}
    // Gravity with a cap on falling speed, then friction with a cut-off.
    virtual void worldEffect();
    bool btnActi() const { return true; }
    virtual void loopAction() {}
    // Corrects the predicted box against the terrain and writes the
    // corrections back, then checkLvRect. Without terrain only the bounds act.
    virtual void checkLand();
    virtual void hurt(double /*damage*/, std::int32_t /*type*/, std::int32_t /*direction*/) {}
    virtual void onLand();
    virtual void render() {}
    // Moves the box's centre and the skin to (px, py) together: how one object
    // places another, whose own render may not move its skin for a while (an
    // enemy draws nothing of itself until it is on screen).
    void placeAt(double px, double py);
    // preRect moved to where the velocity takes the object this frame.
    virtual BaseRect& preUpdate();
    virtual void updatePosi();
    // Clean-up once the skin has left its container.
    virtual void distory() {}

protected:
    // Most steps one terrain loop takes: enough to lift a body thousands of
    // pixels out of terrain in one frame, while a grav of 0 or less, or a
    // position too large for a step to change, cannot hang the game.
    static constexpr int kMaxLandSteps = 1 << 14;

    // Runs `step` while `land` contains the point `probe()` answers, at most
    // kMaxLandSteps times; answers whether it stepped at all. For every loop
    // that steps a box out of terrain, the kinds' own terrain tests included.
    template <class Probe, class Step>
    static bool stepWhileInside(const Rect& land, Probe probe, Step step) {
        int steps = 0;
        for (; steps < kMaxLandSteps; ++steps) {
            const rt::Point point = probe();
            if (!land.hitTestPoint(point.x, point.y)) break;
            step();
        }
        return steps > 0;
    }

    // Holds the object inside the level's left and right bounds. Nothing
    // without a manager.
    virtual void checkLvRect();
    void translateSkin();
    // Turns the skin to the direction of motion.
    void translateAngular();
    static double getAbs(double n);
    // One frame forward through [start, end], from end back to start; end 0
    // is the clip's last frame.
    static void loopPlayMc(rt::MovieClip& mc, int start = 1, int end = 0);
    // One frame backward through [start, end], from start back to end.
    static void antiLoopPlayMc(rt::MovieClip& mc, int start = 1, int end = 0);
    // Plays a sound of the registry once at `volume`.
    static void playSnd(std::string_view name, double volume = 1);
    // A half-size blast at the centre and a small shake: how a shell or rocket ends.
    void showShellBlast();

    std::shared_ptr<TextureMovie> _img;
    double fric = 0.8;
    double jpow = -13;
    // Held strongly: a kind may still place things in it from a hook, and it
    // never holds the world objects, only their skins.
    rt::SpritePtr ctn;
    // The box where the object will be after this frame's move, with the
    // half sizes of the last setRect.
    BaseRect preRect;
    ObjManager* objm = nullptr;
    LandMng* landmng = nullptr;
    // Degrees: the rotation of the last solid rectangle stood on.
    double landAng = 0;
    Counter saveCtr{60, 0};
    // The direction (1 or -1) of the last damage taken.
    std::int32_t dmgDire = 1;

private:
    void collideSolid(const Rect& land);
    void landOnPlatform(const Rect& platform);
    rt::Point predictedFeet() const { return {preRect.x, preRect.bottom()}; }
};

}  // namespace game

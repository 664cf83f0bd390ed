#pragma once

#include <array>
#include <cstdint>

#include "game/geom/BPoint.h"
#include "game/inGame/inGameObjs/BaseObject.h"
#include "runtime/display/MovieClip.h"

namespace game {

class GameItem;

// The soldier: element 0 of the object manager's player list. His health,
// defence and grenades are copied from the saved progress when he is made and
// never written back. He is drawn by the authored clip PlrImg, whose art faces
// left, so a skin with scaleX -1 faces right.
//
// Each frame readKey turns the key table into movement, aim, shots, gun
// changes and grenade throws. On flat ground running settles at 2.4 pixels a
// frame (0.8 crouched); a jump rises 120 pixels and peaks after 25 frames.
// A crouch lowers his box to a half height of 19 for one frame at a time and
// he stands up at 28, his feet staying where they are. A hit protects him for
// 30 render passes.
class Player : public BaseObject {
public:
    // The skin's clip, an instance of PlrImg.
    rt::MovieClipPtr _mcImg;
    // Crouched in this frame.
    bool downing = false;
    // A grenade throw animation is running.
    bool throwing = false;
    // Acceleration per frame while crouched.
    double dspd = 0.2;
    // Hand grenades carried.
    std::int32_t tblt = 0;
    // Full health: healing never goes above it.
    double thp = 0;
    // Rest position of the clip's `arm`, read when the skin is made.
    double armx = 0;
    double army = 0;
    // Aim offsets from his centre, indexed [cax][cay].
    std::array<std::array<BPoint, 3>, 3> aps;
    // Horizontal aim input: 0 left, 1 none, 2 right.
    std::int32_t cax = 1;
    // Vertical aim input: 0 up, 1 none, 2 down.
    std::int32_t cay = 1;
    // Facing: +1 right, -1 left, the last direction moved.
    double skscal = 1;

    Player();

    // Ignores the frame set: the skin is a new Sprite holding a new PlrImg,
    // placed at the soldier, facing his way, but not yet in `container`. The
    // clip's hidden `rect` child gives his half sizes; preRect keeps those of
    // setRect. Throws std::runtime_error when PlrImg or one of the parts it
    // sets up is missing; the parts of the poses are looked for when shown.
    void setImg(TextureArrayPtr frames, rt::SpritePtr container) override;
    // Ignored while protected. Otherwise protects him, takes damage above
    // his defence scaled by a random factor in [0.8, 1.2), and kills him once
    // his health falls below 0. Type 0 hits bleed toward `direction`.
    void hurt(double damage, std::int32_t type, std::int32_t direction) override;
    // Poses the skin: arm and head toward the aim, the frame of the pose, a
    // step of a grenade throw, the blink while protected, recoil easing back.
    void render() override;
    // The recoil pose: the arm 2 pixels along its x axis, to at most 10.
    virtual void shootbackpow();
    // Reads the key table once and acts on it: K jumps, S crouches and aims
    // low (over W, aiming up), A runs left (over D, right), Space and I change
    // guns once a press (Space first: an I pressed with it waits a frame), J
    // fires while held, L throws a grenade once a press.
    virtual void readKey();
    // The gun in his hands shows the current gun.
    virtual void fitGunIcon();
    // Heals by the item's addHp up to thp; an ammunition item refills the current gun.
    virtual void getItem(GameItem& item);
    // One step of the death animation, acting on every second call: first
    // the dying pose, then a frame of the death clip a step; true once the
    // clip stands on its last frame. The calls are counted on saveCtr, so the
    // protection left at death decides which call acts first.
    virtual bool playDieToEnd();

protected:
    // dir: -1 left, +1 right.
    virtual void go(std::int32_t dir);
    virtual void jump();
    virtual void getDown();
    // Fires the current gun from the muzzle of the gun in his hands along the aim.
    virtual void shoot();
    virtual void throwHandGrenade();

private:
    // The aim in radians: toward the aim table's offset, or toward a point
    // `forward` pixels ahead and `drop` pixels low when no key aims sideways or up.
    double aimAngle(double forward, double drop) const;
    void standUp();
    void showPose();
    void stepLegs(rt::MovieClip& legs) const;
    void stepThrow();
    void releaseGrenade(const rt::MovieClip& throwingArm);
    void blink();
    void easeRecoil();
    // A named part of the skin's clip; throws std::runtime_error when missing,
    // std::logic_error before setImg.
    rt::MovieClipPtr part(const char* name) const;
    // The point (0, 0) of a part of the skin, in the world container.
    rt::Point inWorld(const rt::DisplayObject& partOfSkin) const;
};

}  // namespace game

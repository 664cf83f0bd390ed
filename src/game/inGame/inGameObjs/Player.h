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
    // placed at the soldier but not yet in `container`. The clip's hidden
    // `rect` child gives his half sizes; preRect keeps those of setRect.
    // Throws std::runtime_error when PlrImg or one of its parts is missing.
    void setImg(TextureArrayPtr frames, rt::SpritePtr container) override;
    // The recoil pose: the arm 2 pixels along its x axis, to at most 10.
    virtual void shootbackpow();
    // Reads the key table once and acts on it.
    virtual void readKey();
    // The gun in his hands shows the current gun.
    virtual void fitGunIcon();
    // Heals by the item's addHp up to thp; an ammunition item refills the current gun.
    virtual void getItem(GameItem& item);
    // One step of the death animation; true once it has ended.
    virtual bool playDieToEnd();

protected:
    // dir: -1 left, +1 right.
    virtual void go(std::int32_t dir);
    virtual void jump();
    virtual void getDown();
    virtual void shoot();
    virtual void throwHandGrenade();
};

}  // namespace game

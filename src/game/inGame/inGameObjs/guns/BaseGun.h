#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/utils/Counter.h"
#include "runtime/core/XmlNode.h"
#include "runtime/display/MovieClip.h"

namespace game {

class ObjManager;

// A gun of the soldier: its ammunition, its fire interval and its cool-down
// after each shot. Each level run makes the seven guns anew from the gun
// table, so every gun starts a level full. Only owned guns are ticked.
//
// A shot is tried every frame the fire key is held and leaves only when the
// fire interval has come round (sctr) and useOneBlt lets it: the gun has a
// shot left and is not cooling down. With s frames between tries and r frames
// of cool-down, holding the key fires every s * ceil(r / s) frames; the tries
// in between click empty (s and r at least one frame each).
class BaseGun {
public:
    // A shot's muzzle point in world coordinates and its angle in radians.
    using Shot = std::array<double, 3>;

    virtual ~BaseGun() = default;

    // 1 to 7; also the frame of the gun icon and of the gun in his hands.
    std::int32_t id = 0;
    std::string name;
    // Added to the attack of each projectile made while this gun is current.
    std::int32_t at = 1;
    // Full load (tblt) and shots left (cblt); useBlt is copied from the record and read by nothing.
    std::int32_t tblt = 10;
    std::int32_t cblt = 10;
    std::int32_t useBlt = 10;
    // In the cool-down after a shot.
    bool reloading = false;
    // Cool-down timer, in frames.
    Counter rctr;
    // Fire-interval timer, in frames.
    Counter sctr;
    rt::MovieClipPtr ctn;
    ObjManager* objm = nullptr;
    // Owned in this run.
    bool able = true;

    // Keeps the manager and the ownership flag and takes the gun's values from
    // its record; times are seconds, counted as whole frames (× 60, the
    // fraction dropped). The fire counter starts one frame short of firing.
    virtual void gunInit(ObjManager* manager, const rt::XmlNode& record, bool owned);
    // One try of a shot; each gun makes its own projectiles.
    virtual void shootAction(const Shot& shot);
    // Spends one shot and starts the cool-down, answering true; an empty or
    // cooling gun clicks and answers false. The last shot makes the pistol
    // current before the caller makes its projectiles, so they carry the
    // pistol's attack bonus.
    virtual bool useOneBlt();
    virtual void reloadToFull();
    // The next try fires at once: the first shot of each press leaves without waiting.
    virtual void resetShoot();
    // Once per frame while owned: a frame of the cool-down, ending it when it runs out.
    virtual void gunAction();

protected:
    // The fire interval has come round and useOneBlt let the shot go.
    bool shotLeaves();
    // The muzzle flash `effectId` at the shot's muzzle, turned along it.
    void showMuzzleFlash(int effectId, const Shot& shot) const;
    static void playSnd(std::string_view name, double volume);
};

}  // namespace game

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/utils/Counter.h"
#include "runtime/core/XmlNode.h"
#include "runtime/display/MovieClip.h"

namespace game {

class ObjManager;

// A gun of the soldier: its ammunition, its fire interval and its cool-down
// after each shot. Each level run makes the seven guns anew from the gun
// table, so every gun starts a level full. Only owned guns are ticked.
class BaseGun {
public:
    virtual ~BaseGun() = default;

    // 1 to 7; also the frame of the gun icon and of the gun in his hands.
    std::int32_t id = 0;
    std::string name;
    // Added to the attack of each projectile made while this gun is current.
    std::int32_t at = 1;
    // Full load and shots left.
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
    // One shot from [x, y, angle]: a muzzle point of the world and radians.
    virtual void shootAction(const std::array<double, 3>& shot);
    // The ammunition and cool-down gate of a shot.
    virtual bool useOneBlt();
    virtual void reloadToFull();
    virtual void resetShoot();
    // Once per frame while owned: a frame of the cool-down, ending it when it runs out.
    virtual void gunAction();
};

}  // namespace game

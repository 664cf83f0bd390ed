#pragma once

#include <limits>

#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/utils/Counter.h"
#include "runtime/display/MovieClip.h"

namespace game {

// The turret: it never moves, turns its gun toward the soldier every frame and
// fires along it every 120 frames, the first shot on its first active frame.
class RobotShooter : public Enimy {
public:
    // The skin's clip, an instance of RobotShooterImg with its child `gun`.
    rt::MovieClipPtr mcImg;
    // Fire interval, one frame short at first.
    Counter sctr{120, 119};
    // The gun's angle toward the soldier, radians.
    double rad = std::numeric_limits<double>::quiet_NaN();

    // Ignores the frame set: the skin is a new Sprite holding a new
    // RobotShooterImg, placed at the turret but not yet in `container`.
    // Throws std::runtime_error when the content has no RobotShooterImg.
    void setImg(TextureArrayPtr frames, rt::SpritePtr container) override;
    void loopAction() override;
    // Turns the gun; the skin stays where setImg put it.
    void render() override;
};

}  // namespace game

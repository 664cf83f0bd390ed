#pragma once

#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/utils/Counter.h"
#include "runtime/display/MovieClip.h"

namespace game {

// A fixed emplacement: it fires a small bullet every 90 frames the way its
// skin faces, right only at scaleX exactly 1 (the skin takes its marker's
// whole transform, which nothing changes later); destroyed, it blows up over
// 60 frames and a foot soldier comes out of the ruin. The ruin goes once its
// centre leaves a 640 x 480 area at the stage's top left (by its half sizes);
// one that goes before its blow-up ended leaves no soldier.
class Bunker : public Enimy {
public:
    // The destruction sequence has ended.
    bool boomed = false;
    // Destruction sequence timer.
    Counter bctr{60, 0};
    // Fire interval.
    Counter sctr{90, 0};
    // The marker handed to createFootman; dropped after use.
    rt::MovieClipPtr changer = std::make_shared<rt::MovieClip>();

    void loopAction() override;
    void render() override;
    // Blocks the soldier but never moves: a soldier below it does not lift it.
    void blockEnimy() override;
    virtual void aiAction();

private:
    void wreckStep();
    bool inStageArea() const;
};

}  // namespace game

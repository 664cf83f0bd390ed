#pragma once

#include "game/geom/BaseRect.h"
#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/utils/Counter.h"

namespace game {

// The small robot: runs at the spot where the soldier stood and blows up
// there, or after 300 frames of running, hurting him inside its blast square.
class SmallRobot : public Enimy {
public:
    // The self-destruct animation runs.
    bool dying = false;
    // It has started its run.
    bool tracing = false;
    // The blast square, half sizes from the record's dmgWid.
    BaseRect dmgRec;
    // Frames of running before it self-destructs.
    Counter lctr{300, 0};

    // Also sizes the blast square from the record's dmgWid.
    void enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) override;
    // The blast's damage to the soldier.
    virtual void hitAround();
};

}  // namespace game

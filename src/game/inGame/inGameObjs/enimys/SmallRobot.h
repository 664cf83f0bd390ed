#pragma once

#include "game/geom/BaseRect.h"
#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/utils/Counter.h"

namespace game {

// The small robot: waits until the soldier comes within 300 pixels, then runs
// at the spot where he stood and blows up there, or after 300 frames of
// running, hurting him if his centre is inside its blast square. Shot dead it
// blows up too, and only then pays its coins and kill.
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

    // Dead, it blows up; dying, it waits for the animation's last frame;
    // tracing, it runs on; waiting, it sets out once the soldier is nearer
    // than 300 pixels.
    void loopAction() override;
    void render() override;
    // Runs straight at the point, never jumping; there it starts to
    // self-destruct. Pushing on against a wall, or overshooting, it runs
    // until lctr ends the run.
    void gotopointAction() override;
    // Also sizes the blast square from the record's dmgWid.
    void enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) override;
    // The blast's damage: the soldier only, and only with his centre strictly
    // inside the square; pushed away from the robot, leftward when the two
    // share an x.
    virtual void hitAround();

private:
    void blowUp();
};

}  // namespace game

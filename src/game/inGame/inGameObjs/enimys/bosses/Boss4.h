#pragma once

#include "game/inGame/inGameObjs/enimys/bosses/BaseBoss.h"

namespace game {

// The boss of level 5, a flier without defence. Its actions: wait, attack (an
// electric beam at where the soldier stood when it began), shoot (one
// wandering fire ball) and run (a straight flight to a random point of the
// screen). It flies in left to x 5134 and, beaten, drifts off right past
// x 5257 to win the level. Nothing damps it but itself: it is not a body
// under gravity.
class Boss4 : public BaseBoss {
public:
    // The shot's clip runs.
    bool shooting = false;
    // Not used.
    double rad = 0;

    Boss4();

    // Also keeps the record's speed, which the fight and every run start from.
    void enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) override;
    void loopAction() override;
    void render() override;
    // Starts the beam: aims at where the soldier stands now.
    void attack() override;
    void aiAction() override;
    // Also stops the boss and ends the beam and the shot.
    void changeAction() override;
    void wait() override;
    virtual void attackAction();
    virtual void shoot();
    virtual void shootAction();
    // A flight at the record's speed give or take 3 to a random point of the
    // screen; a speed of 0 or less would never arrive, so that run ends at once.
    virtual void run();
    // Ends the run once the point is within its speed on both axes.
    virtual void runAction();

protected:
    void onKilled() override;

private:
    void fireBeam();
    void fireGhost();

    // The spd of its record.
    double recordSpeed_ = 0;
};

}  // namespace game

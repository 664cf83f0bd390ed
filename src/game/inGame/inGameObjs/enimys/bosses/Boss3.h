#pragma once

#include "game/inGame/inGameObjs/enimys/bosses/BaseBoss.h"

namespace game {

// The boss of level 4, a flier: no gravity, no terrain, no blocking; it moves
// only by its own velocity, which the end of an action does not stop (only
// wait, defend and attack do). Its actions: wait, defend (immune),
// tracePlayer (a homing flight that hurts on contact), rush (a fast flight
// bouncing off the locked screen's edges) and attack (one aimed Boss1Blt).
// atRect is its contact box, carried ahead along its flight. It enters
// flying left until x 8145, so one made left of that fights from its second
// frame, still drifting at its entrance speed through its first wait; beaten,
// it flies off right past x 3900 to win the level.
class Boss3 : public BaseBoss {
public:
    // The homing flight runs.
    bool tracing = false;
    // The rush runs.
    bool rushing = false;
    // The defence runs: every hit is ignored.
    bool defending = false;
    // The angle toward the soldier, radians, refreshed every fighting frame.
    double rad = 0;

    Boss3();

    void loopAction() override;
    void render() override;
    // Stops and takes aim; the render pass fires and ends the action.
    void attack() override;
    void aiAction() override;
    // Also ends the defence, the attack, the homing flight and the rush.
    void changeAction() override;
    void wait() override;
    virtual void defend();
    virtual void defendAction();
    virtual void tracePlayer();
    virtual void tracePlayerAction();
    virtual void rush();
    virtual void rushAction();
    virtual void attackAction();

protected:
    bool ignoresHits() const override { return defending; }
    void onKilled() override;

private:
    // Keeps it inside the locked screen, turning the speed of each edge it crossed.
    void bounceOffScreen();
    // Carries atRect ahead along the flight and hurts the soldier it touches.
    void strikeAlongFlight();
    // Turns the skin to the flight.
    void faceFlight();
    void fireShot();
};

}  // namespace game

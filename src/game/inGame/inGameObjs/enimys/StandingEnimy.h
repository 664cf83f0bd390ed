#pragma once

#include <cstdint>

#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

// What the standing kinds (grenade thrower, gunner, mortar trooper) share.
// They stay where the layout put them: no gravity, friction or terrain acts
// on them. They are active only while their box overlaps the screen, and
// while active and alive they face the soldier and attack without pause,
// whatever his distance. Off screen they are frozen: an attack run keeps its
// place and behavCtr its count.
//
// A kind draws its attack run with showStanding; one that dies at once
// overrides deadStep.
class StandingEnimy : public Enimy {
public:
    // Also gives the attack timer its 30 render passes.
    void enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) override;
    // Starts a run whenever none runs. No test of jumping: outside the
    // world's gravity nothing ever clears it.
    void attack() override;
    // Tested every frame, so it falls inactive again off screen.
    void checkActivate() override;
    // On the current boxes, and the enemy itself never moves: the soldier
    // is stopped at its side, set on top and bounced, or put just below it
    // with no vertical speed.
    void blockEnimy() override;
    // Nothing while inactive; dead, deadStep; alive, it blocks, faces the
    // soldier and attacks (not without a target).
    void loopAction() override;

protected:
    // One frame of it dead: it is removed once its death animation, drawn
    // by its render, stands on the skin's last frame.
    virtual void deadStep();
    // One render pass of a living one: the skin to its place, the flicker,
    // then the attack run over [first, last] if one runs, ended on frame 1.
    // Answers the frame the run stepped onto, where the kind fires on its
    // firing frames; 0 when it did not step.
    std::uint32_t showStanding(std::uint32_t first, std::uint32_t last);
    // Radians of a lob: up and forward at 45 degrees on its facing side.
    double lobAngle() const;
};

}  // namespace game

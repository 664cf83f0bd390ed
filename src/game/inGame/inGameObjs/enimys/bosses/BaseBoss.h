#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/geom/BaseRect.h"
#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/utils/Counter.h"

namespace game {

// What the five bosses share.
//
// Phases, by `die` and `step`: alive 0 the entrance, alive 1 the fight; dead 0
// the death clip, dead 1 what follows it (a walk-off, or a boss's own finale).
// The constructor leaves step 0, the entrance sets 1, the killing hit sets 0
// again and the render pass sets 1 when the death clip has ended
// (playDeathClip).
//
// Actions: one runs at a time. Its starter (an entry of actionFunc) sets it up
// and stores its per-frame step in activateAction; the step, or the render
// pass at the end of a clip, ends it with changeAction, which draws another
// entry, never the one in cntAct. A starter called directly leaves cntAct as
// it is. The scheme's random draws come from the run's one seeded source.
//
// A boss:
// - sizes atRect, fills actionFunc with its starters, entry 0 its wait, and
//   calls wait() in its constructor (so cntAct 0 is the action running);
// - overrides loopAction (Enimy::loopAction first; then walkerStep for a
//   walker; otherwise alive: aiAction; dead in step 1: its finale, or flyOff
//   on every dead frame for a flier) and aiAction (step 0: its entrance;
//   step 1: BaseBoss::aiAction; walkerAi for a walker);
// - overrides changeAction when the end of an action must reset anything,
//   and calls BaseBoss::changeAction last;
// - overrides ignoresHits (its defence) and onKilled (flags, death sound);
// - draws itself in render: translateSkin, saveEftShow, then its clips, the
//   death clip through playDeathClip, an action's clip that fires once and
//   ends the action through playShotClip.
// walkIn and walkOff push with move, so they settle at a steady pace only
// under the world's friction: a flier damps its own speed, as flyOff does.
// It never leaves the boss bar: dead, the bar stays shown, empty, until the
// level ends; once removed, the bar only lets go of it.
class BaseBoss : public Enimy {
public:
    // Alive: 0 entrance, 1 fight. Dead: 0 death clip, 1 what follows it.
    std::int32_t step = 0;
    // The index in actionFunc of the action last drawn.
    std::int32_t cntAct = 0;
    std::int32_t aiStep = 0;
    Counter stctr{1, 0};
    // The starters of the boss's actions.
    std::vector<std::function<void()>> actionFunc;
    // The per-frame step of the running action.
    std::function<void()> activateAction;
    // The running action's timer; its target is the action's length in frames.
    Counter aiCtr{1, 0};
    // Scratch values of the actions.
    std::array<double, 10> aiVal;
    BaseRect atRect;

    BaseBoss();

    // Also puts the boss on the boss bar.
    void enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) override;
    // Nothing once dead or while ignoresHits(); otherwise Enimy::hurt, and the
    // hit that kills sets step 0 and calls onKilled, so the death starts once.
    void hurt(double damage, std::int32_t type, std::int32_t direction) override;
    // The boss bar lets go of it; the bar stays as it is.
    void distory() override;
    // One frame of the fight: the running action's step. Nothing until the
    // boss has its target, so the actions may rely on `p`.
    virtual void aiAction();
    // Draws an entry of actionFunc other than cntAct, keeps its index in
    // cntAct and starts it. With a single entry, that one.
    virtual void changeAction();
    virtual void wait() = 0;
    // Ends the wait when aiCtr fires.
    virtual void waitAction();

protected:
    // While true, hits change nothing.
    virtual bool ignoresHits() const { return false; }
    // After the killing hit: clear what the actions left running.
    virtual void onKilled() {}
    // Starts the wait action: its step, and its timer from 0 to `frames`.
    void waitFor(std::int32_t frames);
    // Stops it where it is, on both axes.
    void halt();
    // A walker's frame after Enimy's: alive, the soldier cannot walk through
    // it and it acts; dead, it stands until its death clip has ended, then
    // walks off past `exitX`.
    void walkerStep(double exitX);
    // A walker's aiAction: in step 0 walkIn(entranceX), then the fight.
    void walkerAi(double entranceX);
    // One frame of the entrance: walks left, and the fight starts once x is
    // below `entranceX` (world x).
    void walkIn(double entranceX);
    // One frame of an entrance that sets its own pace: `speed` and `friction`,
    // then walkIn(entranceX). On the frame the fight starts it stops, and
    // answers true.
    bool enterAndStop(double entranceX, double speed, double friction);
    // One frame of the walk-off: walks right, and once x is above `exitX`
    // (world x) wins the level and leaves the world.
    void walkOff(double exitX);
    // A dead flier's frame: it takes the walk-off's pace, and once its death
    // clip has ended flies right, damping its own speed, and past `exitX`
    // (world x) wins the level and leaves the world.
    void flyOff(double exitX);
    // One render pass of the death clip [first, last]; step 1 once it has ended.
    void playDeathClip(std::uint32_t first, std::uint32_t last);
    // One render pass of a boss that leaves once beaten: in step 0 the death
    // clip [first, last], then the leaving clip [leaveFirst, leaveLast] looped.
    void playDeathThenLeave(std::uint32_t first, std::uint32_t last, std::uint32_t leaveFirst,
                            std::uint32_t leaveLast);
    // One render pass of an action's clip [first, last] that fires once, on
    // `shotFrame`; once the clip has ended, `running` clears and another
    // action is drawn.
    void playShotClip(std::uint32_t first, std::uint32_t last, std::uint32_t shotFrame, bool& running,
                      const std::function<void()>& fire);
    // Sets off on a jump away: aiCtr from 0 to `frames`, a random x of the
    // locked screen as the target (aiVal[0]), a jump, and `speed` to run at.
    void setOffJumpAway(std::int32_t frames, double speed);
    // One frame of the run to the jump's target: answers true, without a
    // step, once aiCtr fires or x is within spd of the target.
    bool runToJumpTarget();
    // The speed of a record of the boss table, which the actions restore.
    static double recordSpeed(std::size_t record);

private:
    // Once x is above `exitX`: wins the level and leaves the world.
    void leaveWhenPast(double exitX);
};

}  // namespace game

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/geom/BaseRect.h"
#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/utils/Counter.h"

namespace game {

// What the five bosses share: the phases (`die` and `step`: entrance, fight,
// death clip, walk-off or finale), one action at a time drawn at random from
// `actionFunc` and never the one just ended, each a starter that stores its
// per-frame step in `activateAction`, and the boss bar armed by their set-up.
// A boss's constructor sizes atRect, fills actionFunc with its starters in
// its own order and calls wait(), so `cntAct` 0 is the action running.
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
    virtual void aiAction();
    virtual void changeAction();
    virtual void wait() = 0;
    virtual void waitAction();

protected:
    // Starts the wait action: its step, and its timer from 0 to `frames`.
    void waitFor(std::int32_t frames);
};

}  // namespace game

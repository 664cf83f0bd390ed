#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "Input.h"
#include "PointerInputRouter.h"
#include "runtime/display/Stage.h"

namespace rt {

// The tick driver: owns the stage and runs one tick in this order:
//   1. the clock hook advances sound by the tick's length (1000 / frameRate ms,
//      the rate in force when the tick starts);
//   2. every playing clip's playhead moves one frame;
//   3. ENTER_FRAME reaches every dispatcher that listens for it;
//   4. the frame-script pass;
//   5. the input and posted tasks (completed loads) that arrived before the
//      tick began are delivered, in arrival order;
//   6. a second frame-script pass, for the frames that input entered;
//   7. the render hook.
// So what input does is drawn in its own tick, before the next frame event,
// and a clip made by input has run its frame-1 script before it is first
// drawn. Frame handlers see input one tick late: a key pressed in tick T is
// read by the frame handlers of tick T + 1. Input and tasks that arrive
// during a tick wait for the next one.
class Runtime {
public:
    using ClockHook = std::function<void(double milliseconds)>;
    using RenderHook = std::function<void(Stage&)>;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime made last among those still alive: the running application's.
    static Runtime* current();

    const std::shared_ptr<Stage>& stage() const { return stage_; }

    void tick();
    std::uint64_t tickCount() const { return tickCount_; }
    // The length of the tick running or last run, in milliseconds.
    double tickMilliseconds() const { return tickMilliseconds_; }

    void inject(const Input& input) { arrivals_.emplace_back(input); }
    // Runs at the input step of the next tick, in turn with the input.
    void post(std::function<void()> task) { arrivals_.emplace_back(std::move(task)); }

    void setClockHook(ClockHook hook) { clock_ = std::move(hook); }
    void setRenderHook(RenderHook hook) { render_ = std::move(hook); }
    // The application object, which gets every key event after the display list.
    void setApplication(std::shared_ptr<EventDispatcher> application) { application_ = application; }

    void quit(int status) {
        quitRequested_ = true;
        exitStatus_ = status;
    }
    bool quitRequested() const { return quitRequested_; }
    int exitStatus() const { return exitStatus_; }

private:
    using Arrival = std::variant<Input, std::function<void()>>;

    void deliver(const Input& input);
    // A key goes to the stage's focus (the stage when the focus is unset or
    // off the stage), bubbles, reaches the application, and then, when it is
    // pressed, edits the focus if that is a text field.
    void deliverKey(const Input& input);

    std::shared_ptr<Stage> stage_;
    std::uint64_t tickCount_ = 0;
    double tickMilliseconds_ = 0;
    std::vector<Arrival> arrivals_;
    ClockHook clock_;
    RenderHook render_;
    PointerInputRouter pointerRouter_;  // pointer input to mouse and touch events
    std::weak_ptr<EventDispatcher> application_;
    bool quitRequested_ = false;
    int exitStatus_ = 0;
};

}  // namespace rt

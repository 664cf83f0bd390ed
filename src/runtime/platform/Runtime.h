#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Input.h"
#include "runtime/display/Stage.h"

namespace rt {

// The tick driver: owns the stage and runs one tick in this order:
//   1. the clock hook advances sound by the tick's length (1000 / frameRate ms,
//      the rate in force when the tick starts);
//   2. queued input is delivered, then posted tasks (completed loads) run;
//   3. every playing clip's playhead moves one frame;
//   4. ENTER_FRAME reaches every dispatcher that listens for it;
//   5. the frame-script pass;
//   6. the render hook.
// Input and tasks that arrive during a tick wait for the next one.
class Runtime {
public:
    using ClockHook = std::function<void(double milliseconds)>;
    using RenderHook = std::function<void(Stage&)>;
    using PointerRouter = std::function<void(Stage&, const Input&)>;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime made last and still alive: the running application's.
    static Runtime* current();

    const std::shared_ptr<Stage>& stage() const { return stage_; }

    void tick();
    std::uint64_t tickCount() const { return tickCount_; }
    // The length of the tick running or last run, in milliseconds.
    double tickMilliseconds() const { return tickMilliseconds_; }

    void inject(const Input& input) { input_.push_back(input); }
    // Runs at the input step of the next tick.
    void post(std::function<void()> task) { tasks_.push_back(std::move(task)); }

    void setClockHook(ClockHook hook) { clock_ = std::move(hook); }
    void setRenderHook(RenderHook hook) { render_ = std::move(hook); }
    // Turns pointer input into mouse and touch events; a PointerInputRouter
    // (hit testing against what is drawn) unless another is set.
    void setPointerRouter(PointerRouter router) { pointerRouter_ = std::move(router); }
    // The application object, which gets every key event after the display list.
    void setApplication(std::shared_ptr<EventDispatcher> application) { application_ = application; }

    void quit(int status) {
        quitRequested_ = true;
        exitStatus_ = status;
    }
    bool quitRequested() const { return quitRequested_; }
    int exitStatus() const { return exitStatus_; }

private:
    void deliver(const Input& input);
    void deliverKey(const Input& input);

    std::shared_ptr<Stage> stage_;
    std::uint64_t tickCount_ = 0;
    double tickMilliseconds_ = 0;
    std::vector<Input> input_;
    std::vector<std::function<void()>> tasks_;
    ClockHook clock_;
    RenderHook render_;
    PointerRouter pointerRouter_;
    std::weak_ptr<EventDispatcher> application_;
    bool quitRequested_ = false;
    int exitStatus_ = 0;
    Runtime* previous_;
};

}  // namespace rt

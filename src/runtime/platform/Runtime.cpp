#include "Runtime.h"

#include <string_view>
#include <vector>

#include "runtime/display/FrameScripts.h"
#include "runtime/display/Loader.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/system/NativeApplication.h"

namespace rt {

namespace {

// The live runtimes in the order they were made; any of them may die first.
// Never destroyed: a runtime kept by a static may die after it at exit.
std::vector<Runtime*>& liveRuntimes() {
    static std::vector<Runtime*>& live = *new std::vector<Runtime*>;
    return live;
}

std::string_view eventTypeOf(Input::Kind kind) {
    switch (kind) {
        case Input::Kind::KeyDown: return KeyboardEvent::KEY_DOWN;
        case Input::Kind::KeyUp: return KeyboardEvent::KEY_UP;
        case Input::Kind::Activate: return Event::ACTIVATE;
        case Input::Kind::Deactivate: return Event::DEACTIVATE;
        default: return {};  // pointer input goes through the pointer router
    }
}

// Loads and the application's exit reach the current runtime, or nothing when none is alive.
void handOverTo(Runtime* runtime) {
    if (!runtime) {
        Loader::setTaskPoster(nullptr);
        NativeApplication::setQuitHandler(nullptr);
        return;
    }
    Loader::setTaskPoster([runtime](Loader::Task task) { runtime->post(std::move(task)); });
    NativeApplication::setQuitHandler([runtime](int status) { runtime->quit(status); });
}

}  // namespace

Runtime::Runtime() : stage_(std::make_shared<Stage>()) {
    liveRuntimes().push_back(this);
    handOverTo(this);
}

Runtime::~Runtime() {
    std::erase(liveRuntimes(), this);
    handOverTo(current());
}

Runtime* Runtime::current() {
    const auto& live = liveRuntimes();
    return live.empty() ? nullptr : live.back();
}

void Runtime::tick() {
    tickMilliseconds_ = 1000.0 / stage_->frameRate();
    if (clock_) clock_(tickMilliseconds_);

    std::vector<Arrival> arrived;
    arrived.swap(arrivals_);

    MovieClip::advancePlayheads();
    Event enterFrame(Event::ENTER_FRAME);
    EventDispatcher::broadcast(enterFrame);
    FrameScripts::runPending();

    for (Arrival& arrival : arrived) {
        if (auto* input = std::get_if<Input>(&arrival)) deliver(*input);
        else std::get<std::function<void()>>(arrival)();
    }
    FrameScripts::runPending();
    if (render_) render_(*stage_);
    ++tickCount_;
}

void Runtime::deliver(const Input& in) {
    if (in.isKey()) {
        deliverKey(in);
    } else if (in.isPointer()) {
        pointerRouter_(*stage_, in);
    } else {
        Event activation(eventTypeOf(in.kind));
        EventDispatcher::broadcast(activation);
    }
}

void Runtime::deliverKey(const Input& in) {
    std::string_view type = eventTypeOf(in.kind);
    // Key-down is cancelable so that a handler can keep the Back key from its default.
    bool cancelable = in.kind == Input::Kind::KeyDown;
    std::shared_ptr<DisplayObject> target = stage_->focus();
    if (!target || target->stage() != stage_.get()) target = stage_;
    target->dispatchEvent(KeyboardEvent(type, in.keyCode, in.charCode, in.shiftKey, in.altKey, true, cancelable));
    if (auto application = application_.lock())
        application->dispatchEvent(
            KeyboardEvent(type, in.keyCode, in.charCode, in.shiftKey, in.altKey, false, cancelable));
    // The field edits itself last, so that every listener reads the text from before the key.
    if (in.kind != Input::Kind::KeyDown) return;
    if (auto* field = dynamic_cast<TextField*>(target.get())) field->typeKey(in.keyCode, in.charCode);
}

}  // namespace rt

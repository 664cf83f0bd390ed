/*
 * Exercises the event dispatcher's listener rules. A listener is keyed by its owner plus either a
 * member function or a string tag, so adding the same key again is ignored. A dispatch walks a
 * snapshot of the listeners: a listener removed during the dispatch is skipped, and one added
 * during it waits for the next dispatch. Listeners whose owner has died are dropped and never
 * called. The later cases cover bubbling through display-object ancestors, the two stop calls,
 * typed handlers, cancelable events and the static broadcast order. Each test compares a log
 * written by the handlers with an expected sequence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/events/MouseEvent.h"

namespace {

using rt::Event;
using rt::EventDispatcher;
using rt::MouseEvent;

// Listener owner whose handlers append to a log the test owns, so that vector must outlive every
// dispatch that can reach a Recorder.
struct Recorder : rt::Object {
    std::vector<std::string>* log;
    std::string id;
    Recorder(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
    void onEvent(Event& e) { log->push_back(id + ":" + e.type()); }
    // Logs the stage X coordinate truncated to an int, so a click built with 7 in that slot logs
    // "r@7".
    void onClick(MouseEvent& e) { log->push_back(id + "@" + std::to_string(static_cast<int>(e.stageX()))); }
};

TEST(EventDispatcherTest, ListenersAreIdentifiedByOwnerAndMethodOrTag) {
    std::vector<std::string> log;
    auto d = std::make_shared<EventDispatcher>();
    auto r = std::make_shared<Recorder>(&log, "r");
    d->addEventListener("ping", r.get(), &Recorder::onEvent);
    d->addEventListener("ping", r.get(), &Recorder::onEvent);  // again: no second call
    d->addEventListener("ping", r.get(), "tagged", [&](Event&) { log.push_back("tag"); });
    // Same owner and tag as the line before, so this lambda is ignored and only "tag" reaches the
    // log.
    d->addEventListener("ping", r.get(), "tagged", [&](Event&) { log.push_back("duplicate"); });
    d->dispatchEvent(Event("ping"));
    EXPECT_EQ(log, (std::vector<std::string>{"r:ping", "tag"}));

    log.clear();
    d->removeEventListener("ping", r.get(), &Recorder::onEvent);
    // A tagged listener is removed by owner and tag alone, without the lambda; once both removals
    // are done the type has no listeners.
    d->removeEventListener("ping", r.get(), "tagged");
    d->dispatchEvent(Event("ping"));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(d->hasEventListener("ping"));
}

TEST(EventDispatcherTest, ADispatchWalksASnapshot) {
    std::vector<std::string> log;
    auto d = std::make_shared<EventDispatcher>();
    auto a = std::make_shared<Recorder>(&log, "a");
    auto b = std::make_shared<Recorder>(&log, "b");
    auto late = std::make_shared<Recorder>(&log, "late");
    d->addEventListener("go", a.get(), "first", [&](Event&) {
        log.push_back("first");
        d->removeEventListener("go", b.get(), &Recorder::onEvent);  // removed: not called, even later on
        d->addEventListener("go", late.get(), &Recorder::onEvent);  // added: waits for the next dispatch
    });
    d->addEventListener("go", b.get(), &Recorder::onEvent);
    d->dispatchEvent(Event("go"));
    // b was registered before the dispatch began yet is not heard, so removal takes effect within
    // the running dispatch while additions do not.
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));

    log.clear();
    d->dispatchEvent(Event("go"));
    // On the next dispatch b stays removed and late is called after first, in the order of
    // registration.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late:go"}));
}

TEST(EventDispatcherTest, AnObjectThatDropsItselfInItsOwnHandlerStaysAliveUntilTheDispatchEnds) {
    struct SelfRemover : rt::Sprite {
        std::shared_ptr<SelfRemover>* holder = nullptr;
        int calls = 0;
        void onFrame(Event& e) {
            ++calls;
            removeEventListener(Event::ENTER_FRAME, this, &SelfRemover::onFrame);
            holder->reset();  // the last outside reference goes
            EXPECT_EQ(e.target(), this);
            EXPECT_EQ(calls, 1);  // still alive and readable
        }
    };
    // holder points at the only outside shared_ptr, so the reset inside the handler drops the last
    // reference while the handler is still running.
    auto self = std::make_shared<SelfRemover>();
    self->holder = &self;
    std::weak_ptr<SelfRemover> watch = self;
    self->addEventListener(Event::ENTER_FRAME, self.get(), &SelfRemover::onFrame);
    self->dispatchEvent(Event(Event::ENTER_FRAME));
    // The object dies only after dispatchEvent returns, which shows the dispatch kept it alive for
    // the handler's remaining lines.
    EXPECT_TRUE(watch.expired());
}

TEST(EventDispatcherTest, AListenerWhoseOwnerDiedIsNeverCalled) {
    std::vector<std::string> log;
    auto d = std::make_shared<EventDispatcher>();
    auto r = std::make_shared<Recorder>(&log, "gone");
    d->addEventListener("x", r.get(), &Recorder::onEvent);
    d->addEventListener("x", r.get(), "lambda", [&](Event&) { log.push_back("lambda"); });
    // Destroying the owner is enough: neither the member-function listener nor the tagged one is
    // reported or called afterwards.
    r.reset();
    EXPECT_FALSE(d->hasEventListener("x"));
    d->dispatchEvent(Event("x"));
    EXPECT_TRUE(log.empty());

    // A new owner at a reused address is a new listener, not a duplicate of the dead one.
    for (int i = 0; i < 8; ++i) {
        // Each iteration's owner dies at the end of that iteration, so every dispatch has exactly
        // one live listener; if a new owner at a reused address counted as a duplicate of the dead
        // one, its add would be ignored and the count would fall short of 8.
        auto fresh = std::make_shared<Recorder>(&log, "fresh");
        d->addEventListener("x", fresh.get(), &Recorder::onEvent);
        d->dispatchEvent(Event("x"));
    }
    EXPECT_EQ(log.size(), 8u);
}

// Listens on the stage from its constructor, or once it is held by a shared_ptr.
struct StageWatcher : rt::Sprite {
    StageWatcher(rt::Stage& stage, int& frames, bool fromConstructor) : frames(frames) {
        addEventListener(Event::ADDED_TO_STAGE, this, &StageWatcher::onAdded);  // on itself: allowed here
        // Listening on another dispatcher from the constructor runs before any shared_ptr holds
        // the object, which the test below expects to throw.
        if (fromConstructor) listen(stage);
    }
    void listen(rt::Stage& stage) { stage.addEventListener(Event::ENTER_FRAME, this, &StageWatcher::onFrame); }
    void onFrame(Event&) { ++frames; }
    void onAdded(Event&) { ++added; }

    // Reference to the test's counter, so the counter must outlive the watcher.
    int& frames;
    int added = 0;
};

TEST(EventDispatcherTest, AnOwnerListensElsewhereOnlyOnceHeldAndIsNeverReachedAfterItDies) {
    auto stage = std::make_shared<rt::Stage>();
    int frames = 0;
    try {
        // make_shared runs the constructor with fromConstructor true; the expected logic_error
        // must quote the event type in double quotes.
        std::make_shared<StageWatcher>(*stage, frames, true);
        ADD_FAILURE() << "a constructor listening on the stage was let through";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"enterFrame\""), std::string::npos) << e.what();
    }
    // A stack object is never held by a shared_ptr, so making it an owner on the stage throws even
    // for a tagged lambda, and nothing is left registered.
    rt::Sprite neverHeld;
    EXPECT_THROW(stage->addEventListener(Event::ENTER_FRAME, &neverHeld, "x", [](Event&) {}), std::logic_error);
    EXPECT_FALSE(stage->hasEventListener(Event::ENTER_FRAME));

    auto watcher = std::make_shared<StageWatcher>(*stage, frames, false);
    // Adding the watcher to the stage fires ADDED_TO_STAGE on it exactly once.
    stage->addChild(watcher);
    EXPECT_EQ(watcher->added, 1);
    watcher->listen(*stage);
    Event frame(Event::ENTER_FRAME);
    // The static broadcast reaches the stage's ENTER_FRAME listener without dispatchEvent being
    // called on the stage.
    EventDispatcher::broadcast(frame);
    EXPECT_EQ(frames, 1);

    stage->removeChild(watcher.get());
    // No removeEventListener is called: the owner's death alone stops the next broadcast from
    // reaching onFrame and clears the stage's listener.
    watcher.reset();
    EventDispatcher::broadcast(frame);
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(stage->hasEventListener(Event::ENTER_FRAME));
}

TEST(EventDispatcherTest, EventsBubbleThroughAncestorsWithTargetAndCurrentTarget) {
    auto root = std::make_shared<rt::Sprite>();
    // addChild returns the added child, which is used as the parent of the next level.
    auto panel = root->addChild(std::make_shared<rt::Sprite>());
    auto button = panel->addChild(std::make_shared<rt::Sprite>());
    root->setName("root");
    panel->setName("panel");
    button->setName("okBtn");
    std::vector<std::string> log;
    auto record = [&](MouseEvent& e) {
        log.push_back(e.currentTargetAs<rt::DisplayObject>()->name() + "<" + e.targetAs<rt::DisplayObject>()->name());
    };
    // Each node listens on itself under the same tag; tags only collide within one dispatcher, so
    // all three are registered.
    for (auto* node : {root.get(), panel.get(), button.get()}) node->addEventListener(MouseEvent::CLICK, node, "log", record);
    button->dispatchEvent(MouseEvent(MouseEvent::CLICK, 1, 2, 3, 4));
    // Each entry is "currentTarget<target": target stays the button while currentTarget walks up
    // through panel to root.
    EXPECT_EQ(log, (std::vector<std::string>{"okBtn<okBtn", "panel<okBtn", "root<okBtn"}));

    log.clear();
    // Panel's stop listener comes after its log listener, so panel still logs and only root is
    // skipped.
    panel->addEventListener(MouseEvent::CLICK, panel.get(), "stop", [](MouseEvent& e) { e.stopPropagation(); });
    button->dispatchEvent(MouseEvent(MouseEvent::CLICK, 1, 2, 3, 4));
    EXPECT_EQ(log, (std::vector<std::string>{"okBtn<okBtn", "panel<okBtn"}));

    log.clear();
    // The trailing false makes the event non-bubbling, so only the button itself hears it.
    button->dispatchEvent(MouseEvent(MouseEvent::CLICK, 0, 0, 0, 0, false));  // not bubbling
    EXPECT_EQ(log, (std::vector<std::string>{"okBtn<okBtn"}));
}

// stopPropagation lets the rest of the current dispatcher's listeners run;
// stopImmediatePropagation stops them too. Neither reaches the ancestors.
TEST(EventDispatcherTest, StopImmediatePropagationAlsoSkipsTheCurrentDispatchersLaterListeners) {
    // One row: a pointer to the Event member that stops propagation, and the log that call should
    // leave.
    struct Case {
        void (Event::*stop)();
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {&Event::stopPropagation, {"panel first", "panel stops", "panel later"}},
        {&Event::stopImmediatePropagation, {"panel first", "panel stops"}},
    };
    for (const Case& c : cases) {
        auto root = std::make_shared<rt::Sprite>();
        auto panel = root->addChild(std::make_shared<rt::Sprite>());
        std::vector<std::string> log;
        root->addEventListener(Event::COMPLETE, root.get(), "root", [&](Event&) { log.push_back("root"); });
        panel->addEventListener(Event::COMPLETE, panel.get(), "first", [&](Event&) { log.push_back("panel first"); });
        panel->addEventListener(Event::COMPLETE, panel.get(), "stop", [&](Event& e) {
            log.push_back("panel stops");
            (e.*c.stop)();
        });
        panel->addEventListener(Event::COMPLETE, panel.get(), "later", [&](Event&) { log.push_back("panel later"); });
        // The second argument true makes the event bubble, so root's absence from both expected
        // logs comes from the stop call alone.
        panel->dispatchEvent(Event(Event::COMPLETE, true));
        EXPECT_EQ(log, c.heard);
    }
}

TEST(EventDispatcherTest, TypedHandlersRejectAnotherEventClassAndPreventDefaultNeedsCancelable) {
    std::vector<std::string> log;
    auto d = std::make_shared<EventDispatcher>();
    auto r = std::make_shared<Recorder>(&log, "r");
    d->addEventListener(MouseEvent::CLICK, r.get(), &Recorder::onClick);
    d->dispatchEvent(MouseEvent(MouseEvent::CLICK, 0, 0, 7, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"r@7"}));
    // A plain Event of type CLICK reaching a handler that takes MouseEvent throws logic_error
    // instead of calling the handler.
    EXPECT_THROW(d->dispatchEvent(Event(MouseEvent::CLICK)), std::logic_error);

    d->addEventListener("ask", r.get(), "no", [](Event& e) { e.preventDefault(); });
    // dispatchEvent returns false only when the event is cancelable and a listener called
    // preventDefault; the third argument sets cancelable.
    EXPECT_TRUE(d->dispatchEvent(Event("ask")));
    EXPECT_FALSE(d->dispatchEvent(Event("ask", false, true)));
}

TEST(EventDispatcherTest, BroadcastReachesListenersInTheOrderTheyStartedListening) {
    std::vector<std::string> log;
    auto first = std::make_shared<EventDispatcher>();
    auto second = std::make_shared<EventDispatcher>();
    auto third = std::make_shared<EventDispatcher>();
    auto r = std::make_shared<Recorder>(&log, "r");
    // second starts listening before first does, so the broadcast calls second first even though
    // first was created earlier.
    second->addEventListener(Event::ENTER_FRAME, r.get(), "2", [&](Event&) {
        log.push_back("second");
        // Both wait for the next broadcast: a new dispatcher, and a new listener on one still to come.
        third->addEventListener(Event::ENTER_FRAME, r.get(), "3", [&](Event&) { log.push_back("third"); });
        first->addEventListener(Event::ENTER_FRAME, r.get(), "1b", [&](Event&) { log.push_back("first-b"); });
    });
    first->addEventListener(Event::ENTER_FRAME, r.get(), "1", [&](Event&) { log.push_back("first"); });
    Event frame(Event::ENTER_FRAME);
    EventDispatcher::broadcast(frame);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));

    log.clear();
    EventDispatcher::broadcast(frame);
    // first-b follows first on the same dispatcher, and third comes last because it began
    // listening during the previous broadcast.
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first", "first-b", "third"}));

    log.clear();
    second.reset();  // a dead dispatcher leaves the broadcast
    EventDispatcher::broadcast(frame);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first-b", "third"}));
}

}  // namespace

/*
 * Keeps each dispatcher's listeners, identified by type, owner, tag and kind, and calls them along
 * a bubbling path. It also keeps process-wide lists of the dispatchers listening for enter-frame
 * and activation broadcasts. Every listener takes a serial from one shared counter, and each
 * dispatch carries a cutoff so that listeners registered after it began are skipped. Broadcast
 * membership is recomputed after every add and drop. Listeners whose owner is held by a shared_ptr
 * are watched through a weak reference and dropped when their owner is found dead.
 */
#include "EventDispatcher.h"

#include <algorithm>
#include <array>

namespace rt {

struct EventDispatcher::Listener {
    std::string type;
    const void* owner;
    std::string tag;
    bool isMethod;
    Life life;
    bool tracked;  // the owner was held by a shared_ptr when it registered
    Handler handler;
    // Registration order, compared against a dispatch's cutoff.
    std::uint64_t serial;
    // Set on drop so that a snapshot taken before the drop skips this entry.
    bool removed = false;

    // An untracked owner is never reported dead.
    bool ownerDied() const { return tracked && life.expired(); }
};

namespace {

// dispatchEvent passes the current value as its cutoff, so every listener that exists at that
// moment qualifies.
std::uint64_t nextSerial = 1;

// The dispatchers listening for each broadcast type, in the order they started.
struct BroadcastList {
    std::string_view type;
    std::vector<EventDispatcher*> members;
};

std::array<BroadcastList, 3>& broadcastLists() {
    // Never destroyed: dispatchers kept by statics may die after it at exit.
    static auto& lists = *new std::array<BroadcastList, 3>{
        {{Event::ENTER_FRAME, {}}, {Event::ACTIVATE, {}}, {Event::DEACTIVATE, {}}}};
    return lists;
}

BroadcastList* broadcastList(std::string_view type) {
    for (BroadcastList& list : broadcastLists())
        if (list.type == type) return &list;
    return nullptr;
}

// True when w came from a shared_ptr, even an expired one. An empty weak_ptr is ordered equivalent
// only to another weak_ptr that has no control block.
bool hasControlBlock(const std::weak_ptr<const Object>& w) {
    std::weak_ptr<const Object> empty;
    return w.owner_before(empty) || empty.owner_before(w);
}

}  // namespace

EventDispatcher::~EventDispatcher() {
    if (broadcastMemberships_ == 0) return;
    // Erases this from every list, since the count says only that some membership exists, not
    // which.
    for (BroadcastList& list : broadcastLists()) std::erase(list.members, this);
}


std::shared_ptr<EventDispatcher::Listener> EventDispatcher::find(std::string_view type, const void* owner,
                                                                 const std::string& tag, bool isMethod) {
    for (const auto& l : listeners_) {
        if (l->type != type || l->owner != owner || l->isMethod != isMethod || l->tag != tag) continue;
        // A dead owner's entry may share its address with a new owner: it is not the same listener.
        if (l->ownerDied()) {
            auto dead = l;
            drop(dead);
            return nullptr;
        }
        return l;
    }
    return nullptr;
}

void EventDispatcher::add(std::string_view type, const void* owner, const Object* ownerObject, std::string tag,
                          bool isMethod, Handler handler) {
    // weak_from_this is empty while no shared_ptr owns the object yet, as in its constructor, so
    // tracked is then false.
    Life life = ownerObject ? ownerObject->weak_from_this() : Life();
    bool tracked = hasControlBlock(life);
    // Held by address, an owner elsewhere could die unseen and be called.
    if (ownerObject && !tracked && ownerObject != this)
        throw std::logic_error("addEventListener(\"" + std::string(type) +
                               "\"): the owner is not held by a shared_ptr yet (still in its constructor?); "
                               "until it is, it may listen only on itself");
    // A live duplicate keeps the first handler. A duplicate whose owner died has been dropped by
    // find, so the new listener is added.
    if (find(type, owner, tag, isMethod)) return;
    listeners_.push_back(std::make_shared<Listener>(Listener{std::string(type), owner, std::move(tag), isMethod,
                                                             std::move(life), tracked, std::move(handler),
                                                             nextSerial++}));
    updateBroadcastMembership(type);
}

void EventDispatcher::remove(std::string_view type, const void* owner, const std::string& tag, bool isMethod) {
    for (const auto& l : listeners_) {
        if (l->type == type && l->owner == owner && l->isMethod == isMethod && l->tag == tag) {
            auto found = l;
            drop(found);
            return;
        }
    }
}

void EventDispatcher::drop(const std::shared_ptr<Listener>& listener) {
    listener->removed = true;
    std::erase(listeners_, listener);
    // After its last listener of a broadcast type goes, the dispatcher leaves that broadcast list.
    updateBroadcastMembership(listener->type);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const auto& l) { return l->type == type && !l->ownerDied(); });
}

void EventDispatcher::updateBroadcastMembership(std::string_view type) {
    BroadcastList* list = broadcastList(type);
    if (!list) return;
    bool member = std::find(list->members.begin(), list->members.end(), this) != list->members.end();
    // Listeners with dead owners still count, so the dispatcher stays listed until they are
    // dropped.
    bool listening = std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l->type == type; });
    if (listening && !member) {
        list->members.push_back(this);
        ++broadcastMemberships_;
    } else if (!listening && member) {
        std::erase(list->members, this);
        --broadcastMemberships_;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) { return dispatchBefore(event, nextSerial); }

bool EventDispatcher::dispatchBefore(Event& event, std::uint64_t cutoff) {
    std::vector<EventDispatcher*> path;
    std::vector<std::shared_ptr<const Object>> held;
    // Without bubbling the path holds only this dispatcher. held keeps each dispatcher on the path
    // alive until the dispatch returns.
    for (EventDispatcher* d = this; d; d = event.bubbles() ? d->bubbleParent() : nullptr) {
        path.push_back(d);
        held.push_back(d->weak_from_this().lock());
    }
    event.target_ = this;
    // Clearing the stop flags lets one Event object be dispatched again; defaultPrevented is kept.
    event.propagationStopped_ = event.immediateStopped_ = false;
    for (EventDispatcher* d : path) {
        event.currentTarget_ = d;
        d->callListeners(event, cutoff);
        if (event.propagationStopped_) break;
    }
    event.currentTarget_ = nullptr;
    return !event.defaultPrevented_;
}

void EventDispatcher::callListeners(Event& event, std::uint64_t cutoff) {
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& l : listeners_)
        if (l->type == event.type() && l->serial < cutoff) snapshot.push_back(l);
    for (const auto& l : snapshot) {
        if (l->removed) continue;
        // ownerHeld keeps the owner alive for the length of the call.
        std::shared_ptr<const Object> ownerHeld = l->life.lock();
        if (l->tracked && !ownerHeld) {
            drop(l);
            continue;
        }
        l->handler(event);
        // stopPropagation alone does not end this loop; dispatchBefore checks it only after all of
        // this dispatcher's listeners have run.
        if (event.immediateStopped_) return;
    }
}

void EventDispatcher::broadcast(Event& event) {
    BroadcastList* list = broadcastList(event.type());
    if (!list) return;
    // One cutoff covers the whole broadcast, so a listener added by an earlier member's handler
    // waits for the next broadcast.
    std::uint64_t cutoff = nextSerial;
    struct Member {
        EventDispatcher* dispatcher;
        std::weak_ptr<Object> life;
    };
    std::vector<Member> snapshot;
    snapshot.reserve(list->members.size());
    for (EventDispatcher* d : list->members) snapshot.push_back({d, d->weak_from_this()});
    for (const Member& m : snapshot) {
        std::shared_ptr<Object> held = m.life.lock();
        // An object not held by a shared_ptr is alive while it is still listed.
        bool alive = held || (!hasControlBlock(m.life) && std::find(list->members.begin(), list->members.end(),
                                                                     m.dispatcher) != list->members.end());
        if (alive) m.dispatcher->dispatchBefore(event, cutoff);
    }
}

}  // namespace rt

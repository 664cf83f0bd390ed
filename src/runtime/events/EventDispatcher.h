#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Event.h"
#include "runtime/core/Object.h"

namespace rt {

// Listeners are identified by an owner and either one of its member functions
// or a tag, so registering the same one twice does nothing and removing it
// needs no handle:
//   ctn->addEventListener(Event::ENTER_FRAME, this, &ImgAsset::imgloading);
//   ctn->removeEventListener(Event::ENTER_FRAME, this, &ImgAsset::imgloading);
//   stick->addEventListener(TouchEvent::TOUCH_BEGIN, this, "begin", [this](TouchEvent& e) { ... });
// The handler names the event class it takes; an event of another class is a
// programming error (std::logic_error).
//
// An owner that is an rt::Object must be held by a shared_ptr when it listens
// on another dispatcher: the dispatcher keeps only a weak reference to it, and
// a listener whose owner has died is dropped, never called. Until it is held
// (in its constructor) it may listen only on itself, whose listeners die with
// it; anywhere else the call throws std::logic_error. Owners of other classes
// (a table kept for the whole run) are held by address and must outlive the
// dispatcher or remove their listeners first.
//
// A dispatch walks a snapshot: a listener added during it waits for the next
// dispatch, one removed during it is not called. The target, each dispatcher
// on the bubbling path and each owner are held strongly while they are called.
class EventDispatcher : public Object {
public:
    EventDispatcher() = default;
    ~EventDispatcher() override;

    template <class T, class E>
    void addEventListener(std::string_view type, T* owner, void (T::*method)(E&)) {
        add(type, owner, asObject(owner), methodTag(method), true,
            [owner, method](Event& e) { (owner->*method)(eventAs<E>(e)); });
    }
    template <class T, class E>
    void removeEventListener(std::string_view type, T* owner, void (T::*method)(E&)) {
        remove(type, owner, methodTag(method), true);
    }

    template <class T, class F>
    void addEventListener(std::string_view type, T* owner, std::string_view tag, F&& handler) {
        using E = typename HandlerArg<std::decay_t<F>>::type;
        add(type, owner, asObject(owner), std::string(tag), false,
            [fn = std::forward<F>(handler)](Event& e) mutable { fn(eventAs<E>(e)); });
    }
    template <class T>
    void removeEventListener(std::string_view type, T* owner, std::string_view tag) {
        remove(type, owner, std::string(tag), false);
    }

    bool hasEventListener(std::string_view type) const;

    // Calls the listeners of this dispatcher and, when the event bubbles, of
    // each ancestor; answers false when a listener prevented the default.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

    // Broadcast types (ENTER_FRAME, ACTIVATE, DEACTIVATE) reach every
    // dispatcher that listens for them, in a display list or not, in the order
    // in which each started listening.
    static void broadcast(Event& event);

protected:
    // The next dispatcher on a bubbling path: a display object's parent.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Listener;
    using Handler = std::function<void(Event&)>;
    using Life = std::weak_ptr<const Object>;

    template <class F>
    struct HandlerArg : HandlerArg<decltype(&F::operator())> {};
    template <class C, class R, class A>
    struct HandlerArg<R (C::*)(A) const> { using type = std::remove_cvref_t<A>; };
    template <class C, class R, class A>
    struct HandlerArg<R (C::*)(A)> { using type = std::remove_cvref_t<A>; };

    template <class E>
    static E& eventAs(Event& e) {
        if constexpr (std::is_same_v<E, Event>) {
            return e;
        } else {
            E* typed = dynamic_cast<E*>(&e);
            if (!typed) throw std::logic_error("listener for \"" + e.type() + "\" expects another event class");
            return *typed;
        }
    }
    template <class M>
    static std::string methodTag(M method) {
        std::string bytes(sizeof(M), '\0');
        std::memcpy(bytes.data(), &method, sizeof(M));
        return bytes;
    }
    template <class T>
    static const Object* asObject(T* owner) {
        if constexpr (std::is_base_of_v<Object, T>) return owner;
        return nullptr;
    }

    void add(std::string_view type, const void* owner, const Object* ownerObject, std::string tag, bool isMethod,
             Handler handler);
    void remove(std::string_view type, const void* owner, const std::string& tag, bool isMethod);
    std::shared_ptr<Listener> find(std::string_view type, const void* owner, const std::string& tag, bool isMethod);
    void drop(const std::shared_ptr<Listener>& listener);
    bool dispatchBefore(Event& event, std::uint64_t cutoff);
    void callListeners(Event& event, std::uint64_t cutoff);
    void updateBroadcastMembership(std::string_view type);

    std::vector<std::shared_ptr<Listener>> listeners_;
    int broadcastMemberships_ = 0;
};

}  // namespace rt

#pragma once

#include <string>
#include <string_view>

namespace rt {

class EventDispatcher;

// An event and its propagation state. The dispatcher sets target and
// currentTarget; they are valid while the event is being dispatched.
class Event {
public:
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";

    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false);
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    EventDispatcher* target() const { return target_; }
    // The target as a given class, or null when it is not one: e.targetAs<DisplayObject>()->name().
    template <class T>
    T* targetAs() const { return dynamic_cast<T*>(target_); }
    template <class T>
    T* currentTargetAs() const { return dynamic_cast<T*>(currentTarget_); }

    // Only a cancelable event can have its default prevented.
    void preventDefault();
    bool isDefaultPrevented() const { return defaultPrevented_; }
    // Stops before the next dispatcher on the bubbling path.
    void stopPropagation() { propagationStopped_ = true; }
    // Stops before the next listener, even on the current dispatcher.
    void stopImmediatePropagation() { propagationStopped_ = immediateStopped_ = true; }

private:
    friend class EventDispatcher;

    std::string type_;
    bool bubbles_;
    bool cancelable_;
    bool defaultPrevented_ = false;
    bool propagationStopped_ = false;
    bool immediateStopped_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

}  // namespace rt

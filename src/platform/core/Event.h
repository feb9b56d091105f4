/*
 * Names the event types and defines the event object that EventDispatcher fills in while
 * delivering it. As a friend, the dispatcher sets target_ once per dispatch and currentTarget_ for
 * each dispatcher it visits, and clears both stop flags at the start, so one event object can be
 * dispatched again. Listeners answer through the stop methods, which the dispatcher checks between
 * calls.
 */
#pragma once
// An event travels from its target up through the display list when it bubbles. Payloads are
// typed: a subclass of Event carries them, and listeners registered with `on<E>` receive it.

#include <string>
#include <string_view>

class EventDispatcher;

namespace EventType {
inline constexpr std::string_view ADDED = "added";
inline constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
inline constexpr std::string_view REMOVED = "removed";
inline constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr std::string_view ENTER_FRAME = "enterFrame";
inline constexpr std::string_view TRIGGERED = "triggered";
inline constexpr std::string_view TOUCH = "touch";
inline constexpr std::string_view WHEEL = "wheel";
inline constexpr std::string_view KEY_DOWN = "keyDown";
inline constexpr std::string_view KEY_UP = "keyUp";
inline constexpr std::string_view TEXT_INPUT = "textInput";
inline constexpr std::string_view RESIZE = "resize";
inline constexpr std::string_view COMPLETE = "complete";
inline constexpr std::string_view CHANGE = "change";
inline constexpr std::string_view SELECT = "select";
inline constexpr std::string_view SCROLL = "scroll";
inline constexpr std::string_view FOCUS_IN = "focusIn";
inline constexpr std::string_view FOCUS_OUT = "focusOut";
inline constexpr std::string_view ACTIVATE = "activate";
inline constexpr std::string_view DEACTIVATE = "deactivate";
inline constexpr std::string_view BACK = "back";
}  // namespace EventType

class Event {
public:
    // The type is copied into a string, so the view passed in need not outlive the constructor.
    explicit Event(std::string_view type, bool bubbles = false) : type_(type), bubbles_(bubbles) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    // Null until the event is dispatched. The event does not own the dispatcher, so the pointer
    // should not be kept beyond the dispatch.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    // The remaining listeners of the current dispatcher still run; only the dispatchers further up
    // the chain are skipped.
    void stopPropagation() { stopsPropagation_ = true; }
    // Ends the delivery right after the current listener. Both flags are needed: one breaks the
    // loop over the listeners, the other stops the walk up the chain.
    void stopImmediatePropagation() { stopsPropagation_ = stopsImmediatePropagation_ = true; }
    bool propagationStopped() const { return stopsPropagation_; }

    template <class E>
    E* as() {
        // Gives null when the event is of another class, so the result must be checked.
        return dynamic_cast<E*>(this);
    }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_ = false;
    bool stopsPropagation_ = false;
    bool stopsImmediatePropagation_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

// An event with one value of data, for the many events whose payload is a single record.
template <class T>
class DataEvent : public Event {
public:
    DataEvent(std::string_view type, T value, bool bubbles = false)
        : Event(type, bubbles), data(std::move(value)) {}
    // T must match exactly for a typed listener: one for DataEvent<int> is not called with a
    // DataEvent<float>, even under the same type name. Listeners share this one value, so a change
    // by one is seen by the next.
    T data;
};

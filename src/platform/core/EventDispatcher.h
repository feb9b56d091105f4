#pragma once
// Listener registry with the safety rules of the whole game: whoever dispatches holds the
// target alive until the dispatch returns; listeners may add or remove listeners, themselves
// included, while a dispatch runs; a listener bound to an owner is dropped once it has ended.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"

using ListenerId = std::uint64_t;

class EventDispatcher {
public:
    EventDispatcher() = default;
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(std::string_view type, std::function<void(Event&)> listener,
                                Guard owner = {});

    // A listener for one kind of event; events of another class are not passed to it.
    template <class E>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): moved on; the check misses a move in a template
    ListenerId on(std::string_view type, std::function<void(E&)> listener, Guard owner = {}) {
        return addEventListener(
            type,
            [fn = std::move(listener)](Event& e) {
                if (auto* typed = dynamic_cast<E*>(&e)) fn(*typed);
            },
            std::move(owner));
    }
    ListenerId on(std::string_view type, std::function<void()> listener, Guard owner = {}) {
        return addEventListener(
            type, [fn = std::move(listener)](Event&) { fn(); }, std::move(owner));
    }

    void removeEventListener(ListenerId id);
    // Every listener of the type; with an empty type every listener at all.
    void removeEventListeners(std::string_view type = {});
    bool hasEventListener(std::string_view type) const;

    // Returns false when a listener stopped the event's propagation.
    bool dispatchEvent(Event& event);
    void dispatchEventWith(std::string_view type, bool bubbles = false);

    // Listeners held by every dispatcher alive, removed ones included until they are let go.
    static std::size_t liveListeners();

protected:
    // The next dispatcher up the chain of a bubbling event.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // A strong reference that keeps this dispatcher in memory during a dispatch, where it has one.
    virtual std::shared_ptr<const void> retainForDispatch() const { return nullptr; }
    // Told when the first listener of a type arrives, so that a display object can join the frame broadcast.
    virtual void onListenerAdded(std::string_view /*type*/) {}

    void invokeListeners(Event& event);

private:
    struct Listener {
        std::string type;
        ListenerId id;
        Guard owner;
        std::function<void(Event&)> fn;
        bool removed = false;
    };
    void compact();

    std::vector<std::unique_ptr<Listener>> listeners_;
    // Cleared on destruction, so a dispatch whose listener destroyed the dispatcher stops there.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int dispatching_ = 0;
    bool needsCompaction_ = false;
};

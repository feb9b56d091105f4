/*
 * Keeps the listeners in the order they were added and delivers events to them, along the chain of
 * parents if the event bubbles. Removal has two steps: a listener is first marked, and compact
 * erases the marked ones only while no dispatch runs on this dispatcher, since invokeListeners
 * walks the list by index. Dispatches may be nested, so a counter and not a flag tells when the
 * outermost one is done.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>
#include <atomic>

namespace {
// Ids start at 1, so a ListenerId of 0 can stand for no listener.
ListenerId nextListenerId = 1;
std::atomic<std::size_t> listenersHeld{0};
}  // namespace

EventDispatcher::~EventDispatcher() {
    *alive_ = false;
    listenersHeld -= listeners_.size();
}

std::size_t EventDispatcher::liveListeners() { return listenersHeld.load(); }

ListenerId EventDispatcher::addEventListener(std::string_view type, std::function<void(Event&)> listener,
                                             Guard owner) {
    // Listeners whose owner has ended go now, and not only once an event of their type comes:
    // a type that is seldom dispatched would keep one for every owner that ever listened.
    for (auto& l : listeners_) {
        if (!l->removed && !l->owner.alive()) {
            l->removed = true;
            needsCompaction_ = true;
        }
    }
    if (dispatching_ == 0) compact();
    const ListenerId id = nextListenerId++;
    // Each listener has its own allocation, so its address holds when the vector grows. A listener
    // that adds another during a dispatch would otherwise move the very function that is running.
    listeners_.push_back(
        std::make_unique<Listener>(Listener{std::string(type), id, std::move(owner), std::move(listener)}));
    ++listenersHeld;
    onListenerAdded(type);
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    for (auto& l : listeners_) {
        if (l->id == id && !l->removed) {
            l->removed = true;
            needsCompaction_ = true;
        }
    }
    if (dispatching_ == 0) compact();
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    for (auto& l : listeners_) {
        if (type.empty() || l->type == type) {
            l->removed = true;
            needsCompaction_ = true;
        }
    }
    if (dispatching_ == 0) compact();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const auto& l) { return !l->removed && l->type == type && l->owner.alive(); });
}

void EventDispatcher::compact() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    // erase_if returns how many it erased, which keeps the process-wide count in step.
    listenersHeld -= std::erase_if(listeners_, [](const auto& l) { return l->removed; });
}

void EventDispatcher::invokeListeners(Event& event) {
    auto keep = retainForDispatch();
    // retainForDispatch may give null, and then a listener can destroy this dispatcher. The copied
    // pointer keeps the flag readable after that.
    const std::shared_ptr<bool> alive = alive_;
    event.currentTarget_ = this;
    ++dispatching_;
    // Listeners added during the dispatch wait for the next one.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Listener& l = *listeners_[i];
        if (l.removed || l.type != event.type()) continue;
        if (!l.owner.alive()) {
            l.removed = true;
            needsCompaction_ = true;
            continue;
        }
        l.fn(event);
        // Returns without touching any member, dispatching_ included, since their memory may be
        // gone.
        if (!*alive) return;  // a listener destroyed this dispatcher
        if (event.stopsImmediatePropagation_) break;
    }
    // If a listener dispatches on this same dispatcher again, the inner call brings the counter
    // from 2 to 1 and erases nothing; the outer one reaches 0 and compacts.
    if (--dispatching_ == 0) compact();
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event.target_ = this;
    event.stopsPropagation_ = event.stopsImmediatePropagation_ = false;
    if (!event.bubbles()) {
        invokeListeners(event);
        // Reads only the event, because a listener may have destroyed this dispatcher by now.
        return !event.stopsPropagation_;
    }
    // Fix the chain before anyone runs: a listener may move or remove the objects on it.
    std::vector<std::shared_ptr<const void>> alive;
    std::vector<EventDispatcher*> chain;
    for (EventDispatcher* d = this; d; d = d->bubbleParent()) {
        chain.push_back(d);
        alive.push_back(d->retainForDispatch());
    }
    for (EventDispatcher* d : chain) {
        d->invokeListeners(event);
        // Checked after all listeners of one dispatcher had their turn. With a chain of child,
        // parent and root, a stop at the parent keeps the event from the root and gives false.
        if (event.stopsPropagation_) return false;
    }
    return true;
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles) {
    Event e(type, bubbles);
    dispatchEvent(e);
}

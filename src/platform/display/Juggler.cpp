/*
 * Runs tweens, delayed calls and other animatables by passing them the time of each step. An entry
 * holds the object, an optional owning pointer and a guard; once its owner is gone the queries
 * count it as absent and the next step drops it. Removal only clears the entry's object, and the
 * outermost advanceTime() erases cleared entries when it ends, so a callback can add or remove
 * entries during a step.
 */
#include "platform/display/Juggler.h"

#include <algorithm>
#include <atomic>

#include "platform/display/DisplayObject.h"

void DelayedCall::advanceTime(double seconds) {
    // A long step can fire a repeating call several times: delay_ 1 and 2.5 seconds fire twice and
    // leave 0.5 in current_. The owner is checked on each pass, since the call before may have
    // ended it.
    while (!complete_ && seconds > 0) {
        if (!owner_.alive()) {
            complete_ = true;
            return;
        }
        const double rest = delay_ - current_;
        if (seconds < rest) {
            current_ += seconds;
            return;
        }
        seconds -= std::max(0.0, rest);
        current_ = 0;
        // A count of 1 is the last run, a larger one counts down, and 0 does not complete by
        // running. Settled before the call, so fn already meets the new state.
        if (repeatCount_ == 1) complete_ = true;
        if (repeatCount_ > 1) --repeatCount_;
        if (fn_) {
            auto fn = fn_;  // the call may destroy the juggler's copy
            fn();
        }
        // Without a delay no time is used up and the loop might not end, so such a call runs once
        // a step.
        if (delay_ <= 0) break;
    }
}

Tween& Juggler::tween(DisplayObject* target, double seconds) {
    auto t = std::make_shared<Tween>(target, seconds);
    Tween* raw = t.get();
    // The entry takes over t, hence the raw pointer. The returned reference lasts only as long as
    // something keeps the tween.
    entries_.push_back({raw, std::move(t), target ? target->guard() : Guard(), raw, nullptr});
    return *raw;
}

Tween& Juggler::tween(Guard owner, const void* key, double seconds) {
    auto t = std::make_shared<Tween>(owner, key, seconds);
    Tween* raw = t.get();
    entries_.push_back({raw, std::move(t), std::move(owner), raw, nullptr});
    return *raw;
}

DelayedCall& Juggler::delayedCall(double seconds, std::function<void()> fn, Guard owner) {
    auto c = std::make_shared<DelayedCall>(seconds, std::move(fn), owner);
    DelayedCall* raw = c.get();
    entries_.push_back({raw, std::move(c), std::move(owner), nullptr, raw});
    return *raw;
}

void Juggler::add(Animatable* object, Guard owner) {
    if (!object || object == this || contains(object)) return;
    // Not owned: the object must be removed, or its owner end, before it is freed.
    entries_.push_back({object, nullptr, std::move(owner), nullptr, nullptr});
}

void Juggler::remove(Animatable* object) {
    for (auto& e : entries_) {
        if (e.object == object) e.object = nullptr;
    }
}

bool Juggler::contains(const Animatable* object) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.object == object && e.owner.alive(); });
}

void Juggler::removeTweens(const void* target) {
    for (auto& e : entries_) {
        if (e.object && e.tween && e.tween->key() == target) e.object = nullptr;
    }
}

bool Juggler::containsTweens(const void* target) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.object && e.tween && e.tween->key() == target && !e.tween->isComplete() && e.owner.alive();
    });
}

bool Juggler::waiting() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) {
        return e.object && e.tween && e.tween->waiting() && e.owner.alive();
    });
}

std::uint64_t Juggler::nextSerial() {
    // One counter for all jugglers; atomic, so threads do not draw the same number.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::vector<std::uint64_t> Juggler::unfinished() const {
    std::vector<std::uint64_t> out;
    for (const Entry& e : entries_) {
        if (e.object && e.owner.alive() &&
            ((e.tween && e.tween->unfinished()) || (e.call && e.call->unfinished())))
            out.push_back(e.serial);
    }
    return out;
}

void Juggler::purge() {
    for (auto& e : entries_) e.object = nullptr;
    // During a step the slots must stay where they are, so they are only emptied.
    if (advancing_ == 0) entries_.clear();
}

std::size_t Juggler::size() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const Entry& e) { return e.object && e.owner.alive(); }));
}

void Juggler::advanceTime(double seconds) {
    elapsed_ += seconds;
    // A count, not a flag, so that a step started inside another does not erase entries under the
    // outer loop.
    ++advancing_;
    // What is added meanwhile starts with the next step.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.object) continue;
        if (!e.owner.alive()) {
            e.object = nullptr;
            continue;
        }
        auto keep = e.owned;  // the step may remove the entry and with it the last reference
        Animatable* object = e.object;
        object->advanceTime(seconds);
        Entry& after = entries_[i];  // entries may have grown
        // Still the same entry, as nothing is erased while advancing_ is above 0; its object is
        // null if the step removed it.
        if (after.object &&
            ((after.tween && after.tween->isComplete()) || (after.call && after.call->isComplete())))
            after.object = nullptr;
    }
    if (--advancing_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.object == nullptr; });
}

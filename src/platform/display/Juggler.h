#pragma once
// Advances tweens, delayed calls and frame animations by a time step. Anything it runs is
// bound to an owner and dropped unrun once the owner has ended; purge() drops everything.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/display/Animatable.h"
#include "platform/display/Tween.h"

class DisplayObject;

class DelayedCall : public Animatable {
public:
    DelayedCall(double seconds, std::function<void()> fn, Guard owner)
        : delay_(seconds), fn_(std::move(fn)), owner_(std::move(owner)) {}
    void advanceTime(double seconds) override;
    bool isComplete() const { return complete_; }
    // Whether it runs a given number of times and has still to run.
    bool unfinished() const { return !complete_ && repeatCount_ != 0; }
    // How often it runs; 0 for ever.
    DelayedCall& repeat(int count) {
        repeatCount_ = count;
        return *this;
    }

private:
    double delay_, current_ = 0;
    std::function<void()> fn_;
    Guard owner_;
    int repeatCount_ = 1;
    bool complete_ = false;
};

class Juggler : public Animatable {
public:
    Tween& tween(DisplayObject* target, double seconds);
    Tween& tween(Guard owner, const void* key, double seconds);
    DelayedCall& delayedCall(double seconds, std::function<void()> fn, Guard owner = {});

    // Something advanced here for as long as its owner lives, such as a frame animation.
    void add(Animatable* object, Guard owner);
    void remove(Animatable* object);
    bool contains(const Animatable* object) const;

    void removeTweens(const void* target);
    bool containsTweens(const void* target) const;
    // The tweens here that play to an end and have not reached it, and the calls that run a
    // given number of times and have still to run: something is still to move or to follow,
    // though nothing may seem to move yet, such as the later parts of an entry, a fade of
    // something already transparent, or a pause before the next step.
    // Each is known by a number of its own, which no later one takes.
    std::vector<std::uint64_t> unfinished() const;
    // Whether a tween here still waits out its delay: something is about to move that does not
    // move yet.
    bool waiting() const;
    void purge();

    void advanceTime(double seconds) override;
    double elapsedTime() const { return elapsed_; }
    std::size_t size() const;

private:
    struct Entry {
        Animatable* object;
        std::shared_ptr<Animatable> owned;
        Guard owner;
        Tween* tween;  // when the entry is a tween
        DelayedCall* call;
        std::uint64_t serial = nextSerial();  // one of its own, in every juggler
    };
    static std::uint64_t nextSerial();
    std::vector<Entry> entries_;
    double elapsed_ = 0;
    int advancing_ = 0;
};

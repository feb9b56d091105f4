/*
 * Runs a frame task between start and stop that compares the clock with the next due time and
 * sends one event for each delay that has passed.
 */
#include "platform/core/Timer.h"

#include "platform/core/FrameTasks.h"
#include "platform/host/Clock.h"

Timer::Timer(double delayMs, int repeatCount)
    : delayMs_(delayMs > 1 ? delayMs : 1), repeatCount_(repeatCount) {}

Timer::~Timer() { stop(); }

void Timer::start() {
    if (running_) return;
    running_ = true;
    nextAt_ = Clock::nowMs() + delayMs_;
    task_ = FrameTasks::add([this] { tick(); }, life_.guard());
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    FrameTasks::remove(task_);
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::tick() {
    const Guard alive = life_.guard();
    while (running_ && Clock::nowMs() >= nextAt_) {
        // Counted from the due time and not from now, so late frames cause no drift.
        nextAt_ += delayMs_;
        ++count_;
        dispatchEventWith(TIMER);
        // A listener may have destroyed the timer; no member may be touched then.
        if (!alive.alive()) return;
        if (repeatCount_ > 0 && count_ >= repeatCount_) {
            stop();
            dispatchEventWith(TIMER_COMPLETE);
            return;
        }
    }
}

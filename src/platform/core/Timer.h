#pragma once
// A repeating timer on real time: sends "timer" every delay until stopped, or repeatCount
// times, then "timerComplete". Ticks are checked once a frame, so a tick is never early and at
// most one frame late; a long frame gives every tick that fell into it.

#include <string_view>

#include "platform/core/EventDispatcher.h"

class Timer : public EventDispatcher {
public:
    static constexpr std::string_view TIMER = "timer";
    static constexpr std::string_view TIMER_COMPLETE = "timerComplete";

    // delay in milliseconds; repeatCount 0 repeats for ever.
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    void reset();  // stops and sets the count back to 0
    bool running() const { return running_; }
    int currentCount() const { return count_; }
    double delay() const { return delayMs_; }
    void setDelay(double ms) { delayMs_ = ms > 1 ? ms : 1; }

private:
    void tick();
    double delayMs_;
    int repeatCount_;
    int count_ = 0;
    bool running_ = false;
    double nextAt_ = 0;
    int task_ = 0;
    Lifetime life_;
};

/*
 * Steps timers and deferred tasks through frames by hand: the clock is moved, then one task run
 * stands for one frame, so nothing here sleeps. The clock is shared static state, so a test that
 * takes manual control of it at 0 hands it back before it ends.
 */
#include <gtest/gtest.h>

#include "platform/core/FrameTasks.h"
#include "platform/core/Timer.h"
#include "platform/host/Clock.h"

namespace {
void frameAfter(double ms) {
    Clock::advance(ms);
    FrameTasks::run();
}
}  // namespace

TEST(Timer, TicksOnRealTimeAndCompletesAfterItsCount) {
    Clock::useManual(0);
    Timer timer(100, 3);
    int ticks = 0, completions = 0;
    timer.on(Timer::TIMER, [&] { ++ticks; });
    timer.on(Timer::TIMER_COMPLETE, [&] { ++completions; });
    timer.start();
    frameAfter(99);
    EXPECT_EQ(ticks, 0);
    frameAfter(1);
    EXPECT_EQ(ticks, 1);
    frameAfter(250);  // a long frame delivers every tick that fell into it, up to the count
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(timer.running());
    Clock::useSystem();
}

TEST(Timer, ATimerDestroyedByItsOwnTickStopsQuietly) {
    Clock::useManual(0);
    auto timer = std::make_unique<Timer>(10);
    int ticks = 0;
    timer->on(Timer::TIMER, [&] {
        ++ticks;
        timer.reset();
    });
    timer->start();
    // Ten periods of 10 ms fall into this frame, but the first tick destroys the timer, so
    // delivery has to stop at one.
    frameAfter(100);
    frameAfter(100);
    EXPECT_EQ(ticks, 1);
    Clock::useSystem();
}

TEST(FrameTasks, LaterRunsOnceOnTheNextFrameAndNotForADeadOwner) {
    int runs = 0;
    FrameTasks::later([&] { ++runs; }, {});
    {
        Lifetime owner;
        FrameTasks::later([&] { runs += 10; }, owner.guard());
    }
    FrameTasks::run();
    // A task that stayed queued after its run would make the count 2 here.
    FrameTasks::run();
    EXPECT_EQ(runs, 1);
}

#pragma once
// A call made a number of display frames later: to open a help tip once a screen is built, to
// record an editor step after the objects have settled. It has no handle and cannot be
// cancelled; an owner's guard, when given, drops it unrun once the owner has ended.
//
// The calls count the frames of the display engine's global scheduler, which every frame
// advances before anything else, so a call made anywhere during a frame waits for the next one.

#include <cstddef>
#include <functional>

#include "platform/core/Lifetime.h"

class DelayedCallForFrames {
public:
    // 0 and 1 both mean the next display frame.
    DelayedCallForFrames(std::function<void()> callback, unsigned framesCount = 1, Guard owner = {});

    // Counts one frame, and makes the call when it falls due (unless its owner has ended).
    void onFrame();
    bool done() const { return done_; }

    // Schedules a call; calls that fall due in the same frame run in the order they were scheduled.
    static void schedule(std::function<void()> callback, unsigned framesCount = 1, Guard owner = {});
    // Calls still waiting.
    static std::size_t pending();

private:
    std::function<void()> callback_;
    int framesCount_;
    Guard owner_;
    bool done_ = false;
};

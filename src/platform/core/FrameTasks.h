#pragma once
// Work that runs once every frame, whatever is paused: asset loading, for one. Each task is
// bound to an owner and goes with it.

#include <functional>

#include "platform/core/Lifetime.h"

class FrameTasks {
public:
    static int add(std::function<void()> task, Guard owner);
    // Runs once, on the next frame.
    static void later(std::function<void()> task, Guard owner);
    static void remove(int id);
    // Called by the frame loop.
    static void run();
};
